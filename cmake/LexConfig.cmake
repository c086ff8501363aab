# The package configuration of lex, for find_package(Lex). It lies in
# lib/cmake/Lex of an installed tree (or of a build tree, which has the same
# layout) and gives:
#   Lex::lex       the program (LEX_EXECUTABLE holds its path)
#   Lex::libl      the lex library: the main and yywrap of -ll
#   lex_target(<name> <spec> <var> [LANGUAGE C|CXX|PASCAL] [OPTIONS <opt>...]
#              [HEADER <file>])
#                  generates <name>.c (.cpp, .pas) in the current binary
#                  directory from the specification <spec> and puts the
#                  generated files (for C++ also the header, <name>.hpp unless
#                  HEADER names another) in the variable <var>. The scanner is
#                  made again when the specification, the prototype or the
#                  program changes. OPTIONS are passed to lex as they are; a
#                  relative -P prototype is taken from the current source
#                  directory.
get_filename_component(LEX_PREFIX "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(LEX_EXECUTABLE "${LEX_PREFIX}/bin/lex")
set(LEX_PROTOTYPE_DIR "${LEX_PREFIX}/etc")

if(NOT TARGET Lex::lex)
  add_executable(Lex::lex IMPORTED)
  set_target_properties(Lex::lex PROPERTIES IMPORTED_LOCATION "${LEX_EXECUTABLE}")
endif()
if(NOT TARGET Lex::libl)
  add_library(Lex::libl STATIC IMPORTED)
  set_target_properties(Lex::libl PROPERTIES
    IMPORTED_LOCATION "${LEX_PREFIX}/lib/libl.a"
    IMPORTED_LINK_INTERFACE_LANGUAGES C)
endif()

function(lex_target name spec var)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "LANGUAGE;HEADER" "OPTIONS")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "lex_target(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_LANGUAGE)
    set(arg_LANGUAGE C)
  endif()
  if(arg_LANGUAGE STREQUAL "C")
    set(ext .c)
    set(flags)
    set(proto yylex.c direct.c)
  elseif(arg_LANGUAGE STREQUAL "CXX")
    set(ext .cpp)
    set(flags -LC)
    set(proto yylex.cpp direct.cpp)
  elseif(arg_LANGUAGE STREQUAL "PASCAL")
    set(ext .pas)
    set(flags -LP)
    set(proto yylex.pas)
  else()
    message(FATAL_ERROR "lex_target(${name}): LANGUAGE is C, CXX or PASCAL, not ${arg_LANGUAGE}")
  endif()
  if(arg_HEADER AND NOT arg_LANGUAGE STREQUAL "CXX")
    message(FATAL_ERROR "lex_target(${name}): HEADER is for LANGUAGE CXX only")
  endif()

  get_filename_component(input "${spec}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${name}${ext}")
  # Both prototypes of a language: -j or %option direct in the specification
  # chooses the one written as code.
  list(TRANSFORM proto PREPEND "${LEX_PROTOTYPE_DIR}/")

  # The options as given, with a -P prototype made absolute (the command
  # runs in the binary directory) and taken as the prototype to depend on.
  set(options)
  set(takeproto FALSE)
  foreach(opt IN LISTS arg_OPTIONS)
    if(takeproto)
      get_filename_component(opt "${opt}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
      set(proto "${opt}")
      set(takeproto FALSE)
    elseif(opt STREQUAL "-P")
      set(takeproto TRUE)
    endif()
    list(APPEND options "${opt}")
  endforeach()

  set(outputs "${output}")
  if(arg_LANGUAGE STREQUAL "CXX")
    if(NOT arg_HEADER)
      set(arg_HEADER "${name}.hpp")
    endif()
    get_filename_component(header "${arg_HEADER}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_BINARY_DIR}")
    get_filename_component(headerdir "${header}" DIRECTORY)
    file(MAKE_DIRECTORY "${headerdir}")
    list(APPEND flags -D "${header}")
    list(APPEND outputs "${header}")
  endif()

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND Lex::lex ${flags} ${options} -o "${output}" "${input}"
    DEPENDS "${input}" ${proto} "${LEX_EXECUTABLE}"
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    COMMENT "Generating ${name}${ext} from ${spec}"
    VERBATIM)
  set(${var} ${outputs} PARENT_SCOPE)
endfunction()
