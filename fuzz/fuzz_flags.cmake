# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 the Quarrion developers

# Compiler flags of the fuzz tree (QUARRION_FUZZ=ON): every library is built
# with libFuzzer's coverage and AddressSanitizer and UndefinedBehaviorSanitizer;
# the fuzz targets add libFuzzer's main when they link.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "QUARRION_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
set(QUARRION_GAMEPADS OFF CACHE BOOL "" FORCE)
