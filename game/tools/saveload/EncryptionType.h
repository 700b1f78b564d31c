#pragma once
// How a saved file's text is encoded.
enum class EncryptionType : int {
    None = 0,
    Binary = 1,
};
