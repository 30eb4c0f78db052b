if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR
        "g++ ${CMAKE_CXX_COMPILER_VERSION} miscompiles co_await expressions: it destroys their temporaries twice. "
        "Use clang 16 or later, as `cmake --preset release` does.")
endif()
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Marzipan needs clang 16 or later.")
endif()

option(MARZIPAN_WERROR "Treat warnings as errors" ON)
option(MARZIPAN_SANITIZE "Check addresses and undefined behaviour at run time" OFF)
option(MARZIPAN_FUZZ "Build marzipan-fuzz, and let it follow the code of the readers" OFF)
option(MARZIPAN_CONTRACTS "Keep account of the answers that the turn waits for, and check every rest of the board"
    ${MARZIPAN_SANITIZE})
set(MARZIPAN_PACK_CACHE ${PROJECT_SOURCE_DIR}/build/pack-cache CACHE PATH
    "Where the packer keeps rendered art and sound; the presets share it")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -gline-tables-only")

# Options structs are filled by naming only the fields that matter. Fused multiply-adds would make a seed play
# differently on another processor.
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=lld-16 -Wl,--as-needed)
if(MARZIPAN_WERROR)
    add_compile_options(-Werror)
endif()
if(MARZIPAN_SANITIZE)
    set(CMAKE_CXX_FLAGS_RELEASE "-O1 -gline-tables-only -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

if(MARZIPAN_CONTRACTS)
    # See board/contracts.h.
    add_compile_definitions(MARZIPAN_CONTRACTS)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
