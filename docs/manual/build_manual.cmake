# Builds the user's manual as one HTML page: manual.md with the check's
# rules, as `calvetor-cli check --rules --format json` gives them, in place
# of its mark, turned into HTML by cmark-gfm, the pictures beside it.
# Called by the build with -DCLI, -DCMARK, -DSOURCE_DIR, -DPICTURES_DIR and
# -DOUTPUT_DIR.
execute_process(COMMAND ${CLI} check --rules --format json
                OUTPUT_VARIABLE rules RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "calvetor-cli check --rules failed: ${status}")
endif()

# A table cell: a '|' of the text would end it.
function(cell out text)
  string(REPLACE "|" "\\|" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(table "| Código | Gravidade | Fonte | O que significa | O que fazer |\n")
string(APPEND table "|---|---|---|---|---|\n")
string(JSON count LENGTH "${rules}")
math(EXPR last "${count} - 1")
foreach(at RANGE ${last})
  foreach(key code severity source title advice)
    string(JSON value GET "${rules}" ${at} ${key})
    cell(${key} "${value}")
  endforeach()
  string(APPEND table
         "| `${code}` | ${severity} | ${source} | ${title} | ${advice} |\n")
endforeach()

file(READ ${SOURCE_DIR}/manual.md text)
string(FIND "${text}" "<!-- regras -->" mark)
if(mark EQUAL -1)
  message(FATAL_ERROR "manual.md has no <!-- regras --> mark")
endif()
string(REPLACE "<!-- regras -->" "${table}" text "${text}")
file(WRITE ${OUTPUT_DIR}/manual-completo.md "${text}")

execute_process(COMMAND ${CMARK} --extension table --extension autolink
                        ${OUTPUT_DIR}/manual-completo.md
                OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark-gfm failed: ${status}")
endif()
file(READ ${SOURCE_DIR}/page.html page)
string(REPLACE "<!-- corpo -->" "${body}" page "${page}")
file(WRITE ${OUTPUT_DIR}/manual.html "${page}")
foreach(picture window.png report.png)
  file(COPY ${PICTURES_DIR}/${picture} DESTINATION ${OUTPUT_DIR})
endforeach()
