# Where `cmake --install` puts Karvela, and the Debian package made from the same rules
# (`cpack -G DEB` in the build folder).
#
# The program tells an installed copy from a portable one by this layout: itself in bin/ and
# share/karvela/ beside that folder. The folders are therefore fixed here, not taken from
# GNUInstallDirs, whose cache values a packager may point elsewhere.
set(karvela_data_dir share/karvela)
set(karvela_doc_dir share/doc/karvela)

install(TARGETS karvela-calc RUNTIME DESTINATION bin)
configure_file(doc/man/karvela-calc.1.in ${CMAKE_BINARY_DIR}/man/karvela-calc.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/man/karvela-calc.1 DESTINATION share/man/man1)

if(TARGET karvela)
    install(TARGETS karvela RUNTIME DESTINATION bin)
    configure_file(doc/man/karvela.1.in ${CMAKE_BINARY_DIR}/man/karvela.1 @ONLY)
    install(FILES ${CMAKE_BINARY_DIR}/man/karvela.1 DESTINATION share/man/man1)
    install(FILES src/output/help/English.html src/output/help/Nederlands.html
            DESTINATION ${karvela_data_dir}/Help)
    # The starting material list of new users, when the tree ships one.
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/materials/MatList.csv)
        install(FILES src/materials/MatList.csv DESTINATION ${karvela_data_dir})
    endif()
    install(FILES packaging/${KARVELA_APP_ID}.desktop DESTINATION share/applications)
    install(FILES packaging/${KARVELA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
    install(FILES packaging/${KARVELA_APP_ID}.mime.xml DESTINATION share/mime/packages
            RENAME ${KARVELA_APP_ID}.xml)
    if(KARVELA_ICON_THEME_DIR)
        install(DIRECTORY ${KARVELA_ICON_THEME_DIR} DESTINATION share/icons)
    endif()
endif()
install(FILES README.md LICENSE CHANGELOG.md DESTINATION ${karvela_doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvela)
set(CPACK_PACKAGE_VENDOR "The Karvela developers")
set(CPACK_PACKAGE_CONTACT "The Karvela developers <info@karvela.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the elastic bending of a straight beam")
set(CPACK_PACKAGE_DESCRIPTION
    "Karvela gives the largest deflection, slope and bending stress along a straight beam\n\
with their positions, for four support types, up to three loads, 22 cross-section shapes,\n\
eleven steel profile tables and an editable material list, in SI or Imperial units and in\n\
English or Dutch. karvela-calc runs the same calculation on JSON cases for scripts.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://karvela.example)
# The dependencies are those of the shared libraries the programs link, as dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is laid out for Tahoma's widths; the help and links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, xdg-utils")
include(CPack)
