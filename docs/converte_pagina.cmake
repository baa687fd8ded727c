# Copies one help source (a page, the table of contents, the index or the
# project), written in UTF-8, into the folder where the document is compiled,
# in Windows-1252: the code page of a Portuguese help document, which the
# viewer uses for the titles, the table of contents, the index and the
# full-text search. A page's declared character set is changed to match.
#
# cmake -DICONV=<iconv> -DENTRADA=<source file> -DSAIDA=<converted copy> -P converte_pagina.cmake

cmake_minimum_required(VERSION 3.25)
file(READ ${ENTRADA} texto)
if(ENTRADA MATCHES "\\.(html|hhc|hhk)$")
  if(NOT texto MATCHES "charset=utf-8\"")
    message(FATAL_ERROR "${ENTRADA}: the page does not declare charset=utf-8")
  endif()
  string(REPLACE "charset=utf-8\"" "charset=windows-1252\"" texto "${texto}")
endif()
set(intermediario ${SAIDA}.utf8)
file(WRITE ${intermediario} "${texto}")
# A character that Windows-1252 lacks stops the build: write it in the page as an entity.
execute_process(COMMAND ${ICONV} -f UTF-8 -t WINDOWS-1252 -o ${SAIDA} ${intermediario}
                RESULT_VARIABLE rc ERROR_VARIABLE erro)
file(REMOVE ${intermediario})
if(NOT rc EQUAL 0)
  file(REMOVE ${SAIDA})
  message(FATAL_ERROR "${ENTRADA}: cannot be written in Windows-1252 (${erro})")
endif()
