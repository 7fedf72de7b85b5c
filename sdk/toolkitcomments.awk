# Doxygen's input filter for the toolkit's headers, which are commented for
# their readers with plain // comments: the comment that opens a header
# (after #pragma once) describes the file, a comment on the lines before a
# declaration documents it, and one after a member on its line documents
# that member. Lines are only rewritten, never added, so Doxygen's line
# numbers stay the source's.
/^#pragma once/ { print "/// @file"; opening = 1; next }
opening && /^[ \t]*\/\// { sub(/\/\//, "///"); print; next }
{ opening = 0 }
/^[ \t]*\/\/ / || /^[ \t]*\/\/$/ { sub(/\/\//, "///"); print; next }
/[;,][ \t]+\/\/ / { sub(/[ \t]+\/\/ /, " ///< "); print; next }
{ print }
