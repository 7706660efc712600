# The size the AppStream data gives for the window's screenshot is the size of the picture in
# docs/, so software centres lay it out before it loads. Run as
#   cmake -DPICTURE=<png> -DMETAINFO=<metainfo.xml> -P metainfo_screenshot_test.cmake
cmake_minimum_required(VERSION 3.25)

foreach(variable PICTURE METAINFO)
    if(NOT DEFINED ${variable})
        message(FATAL_ERROR "${variable} is not set")
    endif()
endforeach()

# A PNG starts with its 8-byte signature and the IHDR chunk: length, type, then the width and
# the height as 4-byte big-endian numbers at bytes 16 and 20.
file(READ "${PICTURE}" header LIMIT 24 HEX)
if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452")
    message(FATAL_ERROR "${PICTURE} is not a PNG")
endif()
string(SUBSTRING "${header}" 32 8 width_hex)
string(SUBSTRING "${header}" 40 8 height_hex)
math(EXPR width "0x${width_hex}")
math(EXPR height "0x${height_hex}")

get_filename_component(picture_name "${PICTURE}" NAME)
file(READ "${METAINFO}" metainfo)
string(REGEX MATCH "<image type=\"source\" width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/${picture_name}<"
       image "${metainfo}")
if(NOT image)
    message(FATAL_ERROR "${METAINFO} gives no source image ${picture_name} with its size")
endif()
if(NOT CMAKE_MATCH_1 EQUAL width OR NOT CMAKE_MATCH_2 EQUAL height)
    message(FATAL_ERROR "${METAINFO} says ${CMAKE_MATCH_1} x ${CMAKE_MATCH_2}; "
                        "${PICTURE} is ${width} x ${height}")
endif()
message(STATUS "${picture_name}: ${width} x ${height}")
