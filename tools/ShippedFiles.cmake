# Puts beside the libraries what ships with them, and lists it in SHIPPED_FILES: the data, the compiled help and the
# compiler's runtime.

find_files(data_files data/*)
list(FILTER data_files EXCLUDE REGEX "/help/[^/]*$")
foreach(source ${data_files})
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/data ${source})
    add_custom_command(OUTPUT ${BIN}/${name} DEPENDS ${source} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${BIN}/${name})
    list(APPEND SHIPPED_FILES ${BIN}/${name})
endforeach()

find_files(help_texts data/loc/*/help/topics.html)
foreach(source ${help_texts})
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/data ${source})
    cmake_path(REPLACE_FILENAME name corvane.chm)
    set(inputs ${CMAKE_SOURCE_DIR}/tools/compile-help ${source} ${CMAKE_SOURCE_DIR}/data/helpmap.xml)
    add_custom_command(OUTPUT ${BIN}/${name} DEPENDS ${inputs} COMMAND bash ${inputs} ${BIN}/${name})
    list(APPEND SHIPPED_FILES ${BIN}/${name})
endforeach()

# Exceptions cross from one library to the next, so all of them share one runtime.
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(unwinder libgcc_s_dw2-1.dll)
else()
    set(unwinder libgcc_s_seh-1.dll)
endif()
foreach(name libstdc++-6.dll libwinpthread-1.dll ${unwinder})
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${name}
        OUTPUT_VARIABLE source OUTPUT_STRIP_TRAILING_WHITESPACE)
    add_custom_command(OUTPUT ${BIN}/${name} DEPENDS ${source} COMMAND ${CMAKE_STRIP} -o ${BIN}/${name} ${source})
    list(APPEND SHIPPED_FILES ${BIN}/${name})
endforeach()
