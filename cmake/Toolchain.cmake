if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC 12 frees a capturing lambda twice when it is passed inside a co_await expression. "
                        "Use Clang 19: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only -DNDEBUG")
set(CMAKE_CXX_FLAGS_SANITIZE "-O1 -gline-tables-only -fno-omit-frame-pointer")

# The game's rules depend on exact 32-bit results, so multiplies and adds are never fused.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

set(PW_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(PW_SANITIZERS)
    add_compile_options(-fsanitize=${PW_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${PW_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without these two settings nothing that uses a precompiled header is cached.
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
