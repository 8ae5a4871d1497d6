# Runs TOOL position --moves on a game of 60,000 moves: stepping to the last move is one walk,
# not a rebuild from the root per move, so it takes no time worth mentioning.
string(REPEAT ";B[aa];W[bb]" 30000 moves)
file(WRITE "${WORK}/long-game.sgf" "(;SZ[5]${moves})")
execute_process(COMMAND "${TOOL}" position "${WORK}/long-game.sgf" --moves 60000
                OUTPUT_VARIABLE out RESULT_VARIABLE rc)
set(expected "size 5\nto-play B\nX....\n.O...\n.....\n.....\n.....\n")
if(NOT rc EQUAL 0 OR NOT out STREQUAL expected)
  message(FATAL_ERROR "exit status ${rc}, output:\n${out}")
endif()
