# Instrumented builds, each in a build folder of its own.
#
# ZEVO_SANITIZERS: AddressSanitizer (with its leak checker) and
# UndefinedBehaviorSanitizer on every target; any report ends the program
# that made it. "bash dev.sh sanitize" builds this way in build-san and runs
# the whole test suite.
#
# ZEVO_FUZZ: the same sanitizers plus libFuzzer's coverage instrumentation,
# so that the fuzz targets in tests/fuzz are libFuzzer programs. Needs clang;
# "bash dev.sh fuzz" builds this way in build-fuzz.
option(ZEVO_SANITIZERS "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(ZEVO_FUZZ "Build the fuzz targets with libFuzzer (clang), sanitizers on" OFF)

if(ZEVO_SANITIZERS OR ZEVO_FUZZ)
  set(zevo_sanitizadores -fsanitize=address,undefined)
  add_compile_options(${zevo_sanitizadores} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(${zevo_sanitizadores})
endif()

if(ZEVO_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer)
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t) { return 0; }
  ]] zevo_tem_libfuzzer)
  unset(CMAKE_REQUIRED_FLAGS)
  if(NOT zevo_tem_libfuzzer)
    message(FATAL_ERROR "ZEVO_FUZZ needs a compiler with libFuzzer: configure with "
                        "CXX=clang++ (Debian: clang and libclang-rt-14-dev)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
