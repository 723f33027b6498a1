# Writes OUTPUT, a C++ source that defines the text of INPUT as `const char *const NAME`.
file(READ "${INPUT}" text)
file(WRITE "${OUTPUT}.tmp" "// Generated from ${INPUT}; edit that file instead.\nextern const char *const ${NAME};\nconst char *const ${NAME} = R\"embedded(${text})embedded\";\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
