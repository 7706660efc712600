# Every option a program's --help lists is described in its manual page, and the page describes
# no option the program does not have. Run as
#   cmake -DPROGRAM=<executable> -DMAN_PAGE=<page source> -P man_page_options_test.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM MAN_PAGE)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help exited with ${status}")
endif()
file(READ "${MAN_PAGE}" page)

# Long options only: the programs have no short ones of their own (Qt's -platform and -style
# are Qt's, described by Qt). In the page source a minus sign is written \-.
string(REGEX MATCHALL "--[a-z][a-z-]*[a-z]" help_options "${help}")
list(REMOVE_DUPLICATES help_options)
string(REPLACE "\\-" "-" page_text "${page}")
string(REGEX MATCHALL "--[a-z][a-z-]*[a-z]" page_options "${page_text}")
list(REMOVE_DUPLICATES page_options)

if(NOT help_options)
    message(FATAL_ERROR "${PROGRAM} --help lists no option:\n${help}")
endif()
set(missing "")
foreach(option IN LISTS help_options)
    if(NOT option IN_LIST page_options)
        list(APPEND missing "${option}")
    endif()
endforeach()
set(unknown "")
foreach(option IN LISTS page_options)
    if(NOT option IN_LIST help_options)
        list(APPEND unknown "${option}")
    endif()
endforeach()
if(missing OR unknown)
    message(FATAL_ERROR "${MAN_PAGE} and ${PROGRAM} --help disagree.\n"
                        "  listed by --help, not in the page: ${missing}\n"
                        "  in the page, not listed by --help: ${unknown}")
endif()
list(JOIN help_options " " listed)
message(STATUS "${MAN_PAGE}: ${listed}")
