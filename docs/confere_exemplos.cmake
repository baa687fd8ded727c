# Checks the example programs of the help pages against the real assembler
# and processor: every <pre> block that holds an END line must assemble
# without errors, and where the page follows the block with a comment
#   <!-- confere: OPTIONS | LINE; LINE -->
# running the program with those options must print each of those lines.
#
# cmake -DCLI=<zevovizazo-cli> -DPASTA=<scratch folder> -DPAGINAS=<folder of the pages>
#       -P confere_exemplos.cmake

cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${PASTA})
set(falhas 0)
set(conferidos 0)
file(GLOB paginas ${PAGINAS}/*.html)
foreach(pagina IN LISTS paginas)
  file(READ ${pagina} html)
  # Semicolons and brackets would split CMake lists: hide them while parsing.
  string(REPLACE ";" "@PV@" html "${html}")
  string(REPLACE "[" "@AC@" html "${html}")
  string(REPLACE "]" "@FC@" html "${html}")
  string(REGEX MATCHALL "<pre>[^<]*</pre>\n*(<!-- confere:[^>]*-->)?" blocos "${html}")
  get_filename_component(nome ${pagina} NAME_WE)
  set(n 0)
  foreach(bloco IN LISTS blocos)
    string(REGEX MATCH "<pre>([^<]*)</pre>" _ "${bloco}")
    set(programa "${CMAKE_MATCH_1}")
    if(NOT programa MATCHES "\n[ ]+END[ ]" OR programa MATCHES "Compila")
      continue()
    endif()
    math(EXPR n "${n} + 1")
    math(EXPR conferidos "${conferidos} + 1")
    string(REPLACE "@PV@" ";" programa "${programa}")
    string(REPLACE "@AC@" "[" programa "${programa}")
    string(REPLACE "@FC@" "]" programa "${programa}")
    string(REPLACE "&lt;" "<" programa "${programa}")
    string(REPLACE "&gt;" ">" programa "${programa}")
    string(REPLACE "&amp;" "&" programa "${programa}")
    set(arquivo ${PASTA}/${nome}_${n}.asm)
    file(WRITE ${arquivo} "${programa}")

    execute_process(COMMAND ${CLI} assemble ${arquivo}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE listagem)
    if(NOT rc EQUAL 0)
      message(SEND_ERROR "${nome}.html, example ${n}: assembly failed (${rc})\n${listagem}")
      math(EXPR falhas "${falhas} + 1")
      continue()
    endif()

    if(bloco MATCHES "<!-- confere:([^|>]*)[|]([^>]*)-->")
      string(STRIP "${CMAKE_MATCH_1}" opcoes)
      string(STRIP "${CMAKE_MATCH_2}" esperado)
      separate_arguments(opcoes UNIX_COMMAND "${opcoes}")
      execute_process(COMMAND ${CLI} run ${arquivo} ${opcoes}
                      RESULT_VARIABLE rc OUTPUT_VARIABLE saida)
      string(REPLACE "@PV@" ";" esperado "${esperado}")
      foreach(linha IN LISTS esperado)
        string(STRIP "${linha}" linha)
        string(FIND "${saida}" "${linha}\n" pos)
        if(pos EQUAL -1)
          message(SEND_ERROR "${nome}.html, example ${n}: run ${opcoes} did not print \"${linha}\"\n${saida}")
          math(EXPR falhas "${falhas} + 1")
        endif()
      endforeach()
    endif()
  endforeach()
endforeach()
message(STATUS "${conferidos} example programs checked, ${falhas} failures")
if(conferidos EQUAL 0)
  message(FATAL_ERROR "no example program found")
endif()
