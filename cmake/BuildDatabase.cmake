# Builds one SQLite database from SQL files into a temporary file, then renames it into place,
# so a failing statement never leaves a half-built catalogue behind.
set(tmp "${OUTPUT}.tmp")
file(REMOVE "${tmp}")
set(script "PRAGMA user_version=1;\nBEGIN;\n")
foreach(f ${INPUTS})
  file(READ "${f}" text)
  string(APPEND script "${text}\n")
endforeach()
string(APPEND script "COMMIT;\n")
file(WRITE "${tmp}.sql" "${script}")
execute_process(COMMAND "${SQLITE3}" -bail "${tmp}" ".read '${tmp}.sql'"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
file(REMOVE "${tmp}.sql")
if(NOT rc EQUAL 0)
  file(REMOVE "${tmp}")
  message(FATAL_ERROR "Building ${OUTPUT} failed: ${err}")
endif()
file(RENAME "${tmp}" "${OUTPUT}")
