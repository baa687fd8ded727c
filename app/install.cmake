# Installation as a Debian desktop program, and the .deb package that CPack
# builds from it ("cpack" in the build folder).
#
# The program looks for its help files in share/rarezarizu beside its own
# folder first, so any prefix works; the prefix defaults to /usr, where the
# Debian package puts it. The help files themselves are installed by docs/.
#
# The menu entry and the AppStream metadata carry the component's ID,
# io.github.zevovizazo.ZevovizAzo, in their file names; the metadata gets the
# version and the release date from here.

if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Install path prefix" FORCE)
endif()

set(ZEVO_ID io.github.zevovizazo.ZevovizAzo)
# The date of the release PROJECT_VERSION: change both together.
set(ZEVO_DATA_VERSAO 2026-12-16)
set(ZEVO_URL_PROJETO "https://github.com/zevovizazo/zevovizazo"
    CACHE STRING "Home page named in the AppStream metadata")
set(ZEVO_URL_CAPTURAS "https://raw.githubusercontent.com/zevovizazo/zevovizazo/main/docs/capturas"
    CACHE STRING "Address of the docs/capturas folder, for the screenshots of the AppStream metadata")
configure_file(${CMAKE_CURRENT_LIST_DIR}/${ZEVO_ID}.metainfo.xml.in
               ${CMAKE_CURRENT_BINARY_DIR}/${ZEVO_ID}.metainfo.xml @ONLY)

# The programs link only system libraries: no run path in the installed files.
set_target_properties(zevovizazo PROPERTIES INSTALL_RPATH "")
install(TARGETS zevovizazo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${ZEVO_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/images/zevovizazo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${ZEVO_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence terms in Debian's machine-readable format, where Debian keeps
# each package's copyright file.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zevovizazo)

set(ZEVO_MANTENEDOR "Equipe do ZevovizAzo <zevovizazo@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

# The command-line companion is defined in cli/, after this folder, so its rule
# and the package description wait for the end of the top-level configuration.
function(zevo_empacota)
  if(TARGET zevovizazo-cli)
    set_target_properties(zevovizazo-cli PROPERTIES INSTALL_RPATH "")
    install(TARGETS zevovizazo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()

  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGE_NAME zevovizazo)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_VENDOR "Equipe do ZevovizAzo")
  set(CPACK_PACKAGE_CONTACT "${ZEVO_MANTENEDOR}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Simulador didático do processador Mirlato/X")
  string(CONCAT CPACK_PACKAGE_DESCRIPTION
      "Ferramenta de ensino para um processador hipotético de 8 bits com acumulador,\n"
      "o Mirlato/X. O aluno escreve programas em linguagem de montagem (sozinho ou\n"
      "com um tutor), monta-os com um montador de duas passagens que mostra a\n"
      "listagem e os erros, e executa-os passo a passo ou continuamente, vendo\n"
      "registradores, indicadores e memória. Um painel frontal com chaves, visor e\n"
      "letreiro faz a entrada e a saída. Inclui conversor de bases, resumo das\n"
      "instruções, ajuda e o companheiro de linha de comando zevovizazo-cli.")
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # dpkg-shlibdeps finds the Qt and C++ libraries the programs link; the rest
  # is loaded at run time: the X11 platform plugin, the SVG plugins for the
  # pictures, Qt's Brazilian Portuguese translation of its own buttons and
  # dialogs, and the fixed-width fonts that stand in for "Courier New".
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "qt6-qpa-plugins, libqt6svg6, qt6-translations-l10n, fonts-liberation2 | fonts-liberation")
  # The viewer of the help document, started by "Ajuda".
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xchm")
  include(CPack)
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL zevo_empacota)
