#pragma once

/// Erases what the device holds of a player who leaves. The account file is the sign-out's to rewrite.
class DeleteAccountHelper {
public:
    DeleteAccountHelper() = delete;

    /// The wallet and the progress in the pictures.
    static void deleteSignData();
    /// The settings and the records of the game modes as well.
    static void deleteAccountData();
};
