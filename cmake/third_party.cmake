# CLI11, nlohmann's JSON and GoogleTest, from Debian's packages. A native
# build uses their installed CMake packages. A cross build for Windows takes
# the headers of CLI11 and of the JSON library alone (copied, so the host's
# /usr/include never reaches the Windows compiler) and builds GoogleTest
# from Debian's sources.
if(CMAKE_CROSSCOMPILING)
  set(CALVETOR_CLI11_HEADERS /usr/include/CLI CACHE PATH "CLI11's header folder")
  set(third_party_include ${CMAKE_BINARY_DIR}/third_party/include)
  file(COPY ${CALVETOR_CLI11_HEADERS} DESTINATION ${third_party_include})
  add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
  target_include_directories(CLI11::CLI11 INTERFACE ${third_party_include})

  set(CALVETOR_JSON_HEADERS /usr/include/nlohmann CACHE PATH
      "nlohmann's JSON header folder")
  file(COPY ${CALVETOR_JSON_HEADERS} DESTINATION ${third_party_include})
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
  target_include_directories(nlohmann_json::nlohmann_json INTERFACE
                             ${third_party_include})

  if(CALVETOR_BUILD_TESTS)
    set(CALVETOR_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH
        "GoogleTest's sources")
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${CALVETOR_GOOGLETEST_SOURCES}
                     ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
else()
  find_package(CLI11 CONFIG REQUIRED GLOBAL)
  find_package(nlohmann_json CONFIG REQUIRED GLOBAL)
  if(CALVETOR_BUILD_TESTS)
    find_package(GTest REQUIRED GLOBAL)
  endif()
endif()
