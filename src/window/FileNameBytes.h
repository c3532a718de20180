#pragma once
// File names reach the window as Qt's text, which on Linux cannot hold every name:
// bytes that are not UTF-8 (a name from an older Japanese system, in CP932) decode to
// U+FFFD. These give back the bytes of the file the user meant.

#include <QString>
#include <QUrl>
#include <filesystem>

// The local file a URL names, byte for byte: a dropped URL keeps the name's bytes
// percent-encoded, whatever their encoding.
std::filesystem::path FileOfUrl(const QUrl& url);

// The file a dialog's name stands for. Where a part of it does not exist as encoded
// and came from bytes Qt could not decode, the one entry of its folder that decodes
// to the same text is taken instead.
std::filesystem::path FileOfDialogName(const QString& name);
