# The program's translations. Each set NAME is translations/NAME_LANG.ts, one a language, holding
# the texts of its folders' sources; it is compiled into a library as :/i18n/NAME_LANG.qm, and
# the program loads every set of the language it speaks (platform/Languages.h). The check that
# every text is translated (tests/translations_check.sh) runs lupdate over the same sets.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(fillora_translation_sets fillora lesson)
set(fillora_translation_folders_fillora main vcl platform svg edit store canvas)
set(fillora_translation_folders_lesson scan teach fill)
# FILLORA_TEXT(context, source) is read as QT_TRANSLATE_NOOP; no line numbers are kept, so that a
# change of the code alone does not change the .ts files.
set(fillora_lupdate_options -tr-function-alias QT_TRANSLATE_NOOP+=FILLORA_TEXT -locations none
    -no-obsolete)

# The sources whose texts the set `name` holds, into `out`.
function(fillora_translation_sources name out)
  set(sources)
  foreach(folder ${fillora_translation_folders_${name}})
    file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Compiles the translations of the set `name` into `target` (update them from the sources with
# the target update_translations).
function(fillora_translations target name)
  file(GLOB ts_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/${name}_*.ts)
  if(NOT ts_files)
    return()
  endif()
  fillora_translation_sources(${name} sources)
  qt_add_translations(${target} TS_FILES ${ts_files} SOURCES ${sources}
                      LUPDATE_OPTIONS ${fillora_lupdate_options} RESOURCE_PREFIX /i18n)
endfunction()
