// Why something the system was asked to do failed, as the program's messages
// give it: one text per system error, for files and the serial port alike.
#pragma once

#include <string>

// The reason for the system's error `e` (UTF-8): a text of the language for
// every error a user of a desktop meets, and for any other a text of the
// language with the error's number. Never the system's own (English) words.
std::string powodBledu(int e);
// The program's own reason for a name that is no regular file (a pipe, a
// device), in the same form.
std::string powodNieZwyklyPlik();
