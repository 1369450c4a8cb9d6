# Writes OUT: the page PAGE with the script FACTS inline in place of its marker line.
# cmake -DPAGE=index.html -DFACTS=pelbo_facts.js -DOUT=site/index.html -P inline_facts.cmake
set(marker "<!-- pelbo_facts.js -->")
file(READ "${PAGE}" page)
file(READ "${FACTS}" facts)
string(FIND "${page}" "${marker}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${PAGE} has no line ${marker} for the game's facts")
endif()
string(REPLACE "${marker}" "<script>\n${facts}</script>" page "${page}")
file(WRITE "${OUT}.new" "${page}")
file(RENAME "${OUT}.new" "${OUT}")
