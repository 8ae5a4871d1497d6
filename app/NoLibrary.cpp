// A build without built-in library sources embeds no library; the program starts empty.
