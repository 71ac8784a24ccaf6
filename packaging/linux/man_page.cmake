# Makes calvetor-cli's manual page from its own help, in Portuguese:
#   cmake -DHELP2MAN=... -DPROGRAM=... -DOUTPUT=... -P man_page.cmake
execute_process(
  COMMAND ${HELP2MAN} --no-info --no-discard-stderr
          --name=agrupa\ dois\ arquivos\ SINTEGRA\ em\ um\ só
          --section=1 --manual=Comandos\ do\ usuário
          --source=Calvetor ${PROGRAM}
  OUTPUT_VARIABLE page
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "help2man: ${failed}")
endif()
# help2man's headings are English without a Portuguese locale installed.
foreach(heading "NAME;NOME" "SYNOPSIS;SINOPSE" "DESCRIPTION;DESCRIÇÃO"
                "OPTIONS;OPÇÕES" "AUTHOR;AUTOR" "REPORTING BUGS;PROBLEMAS"
                "COPYRIGHT;DIREITOS" "SEE ALSO;VEJA TAMBÉM")
  list(GET heading 0 english)
  list(GET heading 1 portuguese)
  string(REPLACE ".SH ${english}\n" ".SH ${portuguese}\n" page "${page}")
  string(REPLACE ".SH \"${english}\"\n" ".SH \"${portuguese}\"\n" page "${page}")
endforeach()
file(WRITE ${OUTPUT} "${page}")
