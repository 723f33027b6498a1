# One folder, one library. A library sees the headers of its own folder and of the libraries it
# links, and no others: each folder is reached through a directory of its own in the build tree
# that holds only a link to it, so that an include of a folder a library does not link fails to
# build.
function(fillora_folder_link folder)
  set(dir ${PROJECT_BINARY_DIR}/folders/${folder})
  if(NOT EXISTS ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
endfunction()

function(fillora_folder_headers target folder scope)
  fillora_folder_link(${folder})
  target_include_directories(${target} ${scope} ${PROJECT_BINARY_DIR}/folders/${folder})
endfunction()

# Every target of the current directory, tests and benchmarks, sees these folders' headers too.
macro(fillora_directory_headers)
  foreach(folder ${ARGN})
    fillora_folder_link(${folder})
    include_directories(${PROJECT_BINARY_DIR}/folders/${folder})
  endforeach()
endmacro()

# The library of `folder`, named fillora_FOLDER, from the sources given after the name.
function(fillora_library folder)
  add_library(fillora_${folder} STATIC ${ARGN})
  fillora_folder_headers(fillora_${folder} ${folder} PUBLIC)
endfunction()

# A library of plain C++: no Qt, and none of Qt's code generators run over it.
function(fillora_plain_library folder)
  fillora_library(${folder} ${ARGN})
  set_target_properties(fillora_${folder} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
endfunction()
