# Where `cmake --install` puts Karvela, and the Debian package made from the same rules
# (`cpack -G DEB` in the build folder).
#
# The program tells an installed copy from a portable one by this layout: itself in bin/ and
# share/karvela/ beside that folder. The folders are therefore fixed here, not taken from
# GNUInstallDirs, whose cache values a packager may point elsewhere.
set(karvela_data_dir share/karvela)
set(karvela_doc_dir share/doc/karvela)
# The package's own revision of an upstream version: 1, until the packaging alone changes.
set(KARVELA_DEBIAN_RELEASE 1)
set(KARVELA_DEBIAN_VERSION ${PROJECT_VERSION}-${KARVELA_DEBIAN_RELEASE})

# Manual pages and the Debian changelog are installed compressed, as Debian's policy asks; -n
# leaves the name and time out of the gzip header, so the same sources give the same bytes.
find_program(KARVELA_GZIP gzip REQUIRED)
function(karvela_gzip source target)
    execute_process(COMMAND ${KARVELA_GZIP} -9nc ${source} OUTPUT_FILE ${target}
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "gzip ${source}: ${status}")
    endif()
endfunction()

install(TARGETS karvela-calc RUNTIME DESTINATION bin)
configure_file(doc/man/karvela-calc.1.in ${CMAKE_BINARY_DIR}/man/karvela-calc.1 @ONLY)
karvela_gzip(${CMAKE_BINARY_DIR}/man/karvela-calc.1 ${CMAKE_BINARY_DIR}/man/karvela-calc.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/man/karvela-calc.1.gz DESTINATION share/man/man1)
# The JSON Schemas of karvela-calc's input and answer, which its --help and manual page name.
install(FILES doc/schema/karvela-calc-input.schema.json doc/schema/karvela-calc-answer.schema.json
        DESTINATION ${karvela_data_dir}/schema)

if(TARGET karvela)
    install(TARGETS karvela RUNTIME DESTINATION bin)
    configure_file(doc/man/karvela.1.in ${CMAKE_BINARY_DIR}/man/karvela.1 @ONLY)
    karvela_gzip(${CMAKE_BINARY_DIR}/man/karvela.1 ${CMAKE_BINARY_DIR}/man/karvela.1.gz)
    install(FILES ${CMAKE_BINARY_DIR}/man/karvela.1.gz DESTINATION share/man/man1)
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
install(FILES README.md LICENSE DESTINATION ${karvela_doc_dir})
# The licence in Debian's machine-readable form, and the program's and the package's changelogs
# under the names Debian gives them.
install(FILES packaging/copyright DESTINATION ${karvela_doc_dir})
# The copy makes an edited CHANGELOG.md configure the build again, and so compress it again.
configure_file(CHANGELOG.md ${CMAKE_BINARY_DIR}/packaging/changelog COPYONLY)
karvela_gzip(${CMAKE_BINARY_DIR}/packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz DESTINATION ${karvela_doc_dir})
configure_file(packaging/changelog.Debian.in ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
karvela_gzip(${CMAKE_BINARY_DIR}/packaging/changelog.Debian
             ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz DESTINATION ${karvela_doc_dir})
# Lintian tags that do not apply to this package, each with its reason in the file.
install(FILES packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME karvela)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvela)
set(CPACK_PACKAGE_VENDOR "The Karvela developers")
set(CPACK_PACKAGE_CONTACT "The Karvela developers <info@karvela.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the elastic bending of a straight beam")
# Lines of at most 79 characters: the control file adds a blank in front, and Debian's
# description format stops at 80.
set(CPACK_PACKAGE_DESCRIPTION
    "Karvela gives the largest deflection, slope and bending stress along a\n\
straight beam with their positions, for four support types, up to three\n\
loads, 22 cross-section shapes, eleven steel profile tables and an editable\n\
material list, in SI or Imperial units and in English or Dutch.\n\
karvela-calc runs the same calculation on JSON cases for scripts, and the\n\
Python module karvela offers it to Python programs.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KARVELA_DEBIAN_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://karvela.example)
# The dependencies are those of the shared libraries the programs link, as dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window is laid out for Tahoma's widths; the help and links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, xdg-utils")
# The Python module is built for one version of the interpreter; the program needs none of it.
get_property(karvela_python_versions GLOBAL PROPERTY KARVELA_PYTHON_VERSIONS)
if(karvela_python_versions)
    list(GET karvela_python_versions 0 karvela_python_version)
    list(GET karvela_python_versions 1 karvela_python_next)
    set(CPACK_DEBIAN_PACKAGE_SUGGESTS
        "python3 (>= ${karvela_python_version}~), python3 (<< ${karvela_python_next}), python3-numpy")
endif()
include(CPack)
