# Read by ctest as it starts: one test per Qt Test class of the widget test binary, so ctest runs
# them side by side and a failure names its class. KARVELA_GUI_TESTS is the binary's path.
execute_process(COMMAND "${KARVELA_GUI_TESTS}" --list-classes
                OUTPUT_VARIABLE classes
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    # Not built yet (or broken): one test that runs it and so fails with the reason.
    add_test(karvela_gui_tests "${KARVELA_GUI_TESTS}" --list-classes)
    return()
endif()
string(REPLACE "\n" ";" classes "${classes}")
foreach(class IN LISTS classes)
    if(NOT class STREQUAL "")
        add_test(karvela_gui_tests.${class} "${KARVELA_GUI_TESTS}" --class ${class})
        set_tests_properties(karvela_gui_tests.${class} PROPERTIES
                             ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
    endif()
endforeach()
