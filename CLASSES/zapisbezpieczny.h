// Saving a whole file so that a failure never leaves it half written, and
// the message of a file that could not be written.
#pragma once

#include <string>

// Writes a temporary file with a short unique name in the same folder, with
// its space reserved first, flushes it to disk and renames it over the
// target; a symbolic link is followed, so its target is what is written (a
// loop of links is refused); only a regular file is replaced, never a pipe,
// device or folder; a writable file in a folder where no temporary file can
// be made is rewritten in place after its old contents are read and its new
// size is reserved, the bytes changed put back when writing fails (a file
// that cannot be read is not rewritten). A file larger than the process may
// write (RLIMIT_FSIZE) is refused before anything is made or changed. A file the user may not write, and
// one whose permissions let nobody write it (even for root, who may write any
// file), is refused. A file replaced keeps its permissions, owner and group;
// where the owner or group cannot be kept, the file is rewritten in place. On
// failure the old file stays and the reason is returned in `powod`. The owner
// can always read a file written.
bool zapiszPlikBezpiecznie(const std::string& sciezka, const std::string& zawartosc,
                           std::string* powod = nullptr);

// The reason `dlaczego` (UTF-8) of a save of `sciezka` stopped before
// anything was written, and that the old file, where there is one, stayed
// as it was: the way the save's own reasons say it.
std::string powodBezZmian(const std::string& sciezka, const std::string& dlaczego);

// A path (UTF-8 on this system) as part of a message text, which is in the
// code page of the UI language.
std::string sciezkaWKomunikacie(const std::string& sciezka);
// The error box of a people's file (XML, report text, printout) that could
// not be written: the text, the path and the reason (UTF-8).
void bladZapisuPliku(const std::string& sciezka, const std::string& powod);
