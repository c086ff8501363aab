# Assembles one prototype from the scanner engine source (proto/engine.in):
#
#   cmake -DSOURCE=proto/engine.in -DLETTER=c -DOUTPUT=etc/yylex.c -P proto/assemble.cmake
#
# LETTER chooses the prototype: c (yylex.c), + (yylex.cpp), d (direct.c) or
# j (direct.cpp).  Each line of the source begins with a gutter of four
# columns, c, +, d and j in that order for the prototypes that have the line
# (all of them when the gutter is blank); the rest of the line is its text.  A line that
# begins with "%" is for the assembly: "% " a comment, "%block NAME" and
# "%end" record the lines between (which are written in place too), and
# "%again NAME" writes them again.
cmake_minimum_required(VERSION 3.16)

if(LETTER STREQUAL "c")
  set(column 0)
elseif(LETTER STREQUAL "+")
  set(column 1)
elseif(LETTER STREQUAL "d")
  set(column 2)
elseif(LETTER STREQUAL "j")
  set(column 3)
else()
  message(FATAL_ERROR "assemble: LETTER is c, +, d or j, not '${LETTER}'")
endif()

file(READ "${SOURCE}" text)
set(out "")
set(block "")
set(lineno 0)
while(NOT text STREQUAL "")
  math(EXPR lineno "${lineno} + 1")
  string(FIND "${text}" "\n" nl)
  if(nl EQUAL -1)
    message(FATAL_ERROR "${SOURCE}:${lineno}: the last line has no newline")
  endif()
  string(SUBSTRING "${text}" 0 ${nl} line)
  math(EXPR nl "${nl} + 1")
  string(SUBSTRING "${text}" ${nl} -1 text)

  if(line MATCHES "^%")
    if(line MATCHES "^% " OR line STREQUAL "%")
      # a comment of the engine source
    elseif(line MATCHES "^%block ([a-z]+)$")
      set(block ${CMAKE_MATCH_1})
      set(recorded_${block} "")
    elseif(line STREQUAL "%end")
      set(block "")
    elseif(line MATCHES "^%again ([a-z]+)$")
      string(APPEND out "${recorded_${CMAKE_MATCH_1}}")
    else()
      message(FATAL_ERROR "${SOURCE}:${lineno}: unknown directive '${line}'")
    endif()
    continue()
  endif()

  string(SUBSTRING "${line}" 0 4 gutter)
  string(LENGTH "${line}" length)
  set(body "")
  if(length GREATER 4)
    string(SUBSTRING "${line}" 4 -1 body)
  else()
    string(SUBSTRING "${gutter}    " 0 4 gutter)
  endif()
  if(NOT gutter MATCHES "^[c ][+ ][d ][j ]$")
    message(FATAL_ERROR "${SOURCE}:${lineno}: the gutter '${gutter}' is not made of c, +, d and j")
  endif()
  string(STRIP "${gutter}" named)
  string(SUBSTRING "${gutter}" ${column} 1 mine)
  if(named STREQUAL "" OR mine STREQUAL LETTER)
    string(APPEND out "${body}\n")
    if(NOT block STREQUAL "")
      string(APPEND recorded_${block} "${body}\n")
    endif()
  endif()
endwhile()

file(WRITE "${OUTPUT}" "${out}")
