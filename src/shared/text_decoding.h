// How every reader turns a data file's bytes into text. The game writes UTF-8;
// a file from an older 8-bit code page, or edited by hand in one, still reads,
// byte for byte, as Latin-1.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text of `bytes` when they are valid UTF-8, else nothing. A leading
// U+FEFF is kept as a letter: callers that read whole files drop a byte-order
// mark themselves, while a name or a line may begin with that letter.
std::optional<QString> DecodeUtf8(const QByteArray& bytes);

// UTF-8 when the bytes are valid UTF-8, Latin-1 otherwise.
QString DecodeText(const QByteArray& bytes);

// `bytes` without a UTF-8 byte-order mark at their start.
QByteArray WithoutByteOrderMark(const QByteArray& bytes);
