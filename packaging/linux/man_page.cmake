# Makes calvetor-cli's manual page from its own help, in Portuguese: the
# program's help first, then a section for each command its help lists,
# from that command's own help.
#   cmake -DHELP2MAN=... -DLOCALEDEF=... -DPROGRAM=... -DWORK_DIR=...
#         -DOUTPUT=... -P man_page.cmake
# The date is the build's, or SOURCE_DATE_EPOCH's when set, as help2man
# reads it.
#
# help2man takes its headings, the date and the encoding of the help from
# the locale it runs in; pt_BR.UTF-8 is compiled into WORK_DIR, so that the
# page does not depend on the locales of the machine that builds it.
set(locales ${WORK_DIR}/locale)
file(MAKE_DIRECTORY ${locales})
execute_process(
  COMMAND ${LOCALEDEF} -i pt_BR -f UTF-8 ${locales}/pt_BR.UTF-8
  RESULT_VARIABLE failed OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT EXISTS ${locales}/pt_BR.UTF-8/LC_CTYPE)
  message(FATAL_ERROR "localedef pt_BR.UTF-8 (Debian package locales): ${failed} ${error}")
endif()
set(ENV{LOCPATH} ${locales})
set(help2man ${HELP2MAN} --locale=pt_BR.UTF-8 --no-info --no-discard-stderr)

execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --help: ${failed}")
endif()
# The commands are the first words of the lines under "Comandos:".
string(REGEX MATCH "\nComandos:\n(  [^\n]*\n?)+" listed "${help}")
string(REGEX MATCHALL "\n  [^ \n]+" commands "${listed}")
if(NOT commands)
  message(FATAL_ERROR "no commands in ${PROGRAM} --help")
endif()

# help2man reads --name undecoded; an included file is read in the locale.
set(include "[NOME]\ncalvetor-cli \\- agrupa dois arquivos SINTEGRA em um só\n")
foreach(command IN LISTS commands)
  string(STRIP "${command}" command)
  execute_process(
    COMMAND ${help2man} "--help-option=${command} --help" ${PROGRAM}
    OUTPUT_VARIABLE page RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "help2man ${command}: ${failed}")
  endif()
  # The command's page past its header and name: a synopsis, then a
  # description, then options. Within the command's section the synopsis
  # and the description need no heading of their own; what follows them
  # becomes a subsection.
  foreach(heading name synopsis description)
    string(FIND "${page}" "\n.SH " at)
    if(at EQUAL -1)
      message(FATAL_ERROR "help2man ${command}: no ${heading}")
    endif()
    if(heading STREQUAL "description")
      string(SUBSTRING "${page}" 0 ${at} synopsis)
    endif()
    string(SUBSTRING "${page}" ${at} -1 page)
    string(REGEX REPLACE "^\n\\.SH [^\n]*\n" "" page "${page}")
  endforeach()
  string(REPLACE "\n.SH " "\n.SS " page "${page}")
  # The command is typed as it stands: bold, its hyphens not hyphenation.
  string(REPLACE "-" "\\-" typed "${command}")
  string(REPLACE "\\fI\\,${command} \\/\\fR" "\\fB${typed}\\fR " synopsis "${synopsis}")
  string(APPEND include "[COMANDO ${command}]\n${synopsis}\n.PP\n${page}")
endforeach()
file(WRITE ${WORK_DIR}/calvetor-cli.h2m "${include}")

execute_process(
  COMMAND ${help2man} --include=${WORK_DIR}/calvetor-cli.h2m --section=1
          --output=${OUTPUT} ${PROGRAM}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "help2man: ${failed}")
endif()
# groff's hyphenation patterns are English ones, wrong for Portuguese words.
file(READ ${OUTPUT} page)
string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nh\n" page "${page}")
file(WRITE ${OUTPUT} "${page}")
