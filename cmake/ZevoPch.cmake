# Precompiled headers (ZEVO_PCH): Qt's headers are most of what every window
# source and every test parses, so each group of targets that is compiled
# with the same options shares one header, parsed once per build.
#
# zevo_pch_janelas(ALVO): ALVO, a library of windows, uses the precompiled
# Qt Widgets headers of zevo_pch_janelas, made with the build type's own
# options. (The tests have theirs, compiled without optimisation, in
# ZevoTestes.cmake.) A source compiled with other options or definitions than
# its header's would parse everything again, with a -Winvalid-pch warning.
option(ZEVO_PCH "Precompiled Qt headers for the windows and the tests" ON)

function(zevo_pch_janelas alvo)
  if(NOT ZEVO_PCH)
    return()
  endif()
  if(NOT TARGET zevo_pch_janelas)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zevo_pch_janelas.cpp CONTENT "")
    add_library(zevo_pch_janelas STATIC ${CMAKE_BINARY_DIR}/zevo_pch_janelas.cpp)
    set_target_properties(zevo_pch_janelas PROPERTIES AUTOMOC OFF AUTOUIC OFF)
    target_link_libraries(zevo_pch_janelas PRIVATE Qt6::Widgets zevo_warnings)
    target_precompile_headers(zevo_pch_janelas PRIVATE <QtWidgets/QtWidgets>)
  endif()
  target_precompile_headers(${alvo} REUSE_FROM zevo_pch_janelas)
endfunction()
