#pragma once
// The company profile's share operations over the cloud file share's client.
//
// The server and the key that protected share links are sealed with are
// deployment settings, never code: the environment (TESSALY_DRIVE_SERVER,
// TESSALY_DRIVE_LINK_KEY), else the program's settings file (TAppSettings,
// group "Drive": Server, LinkKey). Without a server the
// program has no share operations and the Drive page says so.
//
// Signing in runs the server's browser login flow: the user signs in in the
// browser while a small window polls the flow; the application password it
// yields is held for the form's life and revoked on the server at its end.

#include <functional>
#include <optional>

#include "Net.CloudDrive.h"
#include "Payroll.Profile.EF.h"

struct TProfileDriveSettings {
    QString Server;
    QString LinkKey;
    // Always https in the program; a test may reach a loopback server.
    QString Scheme = QStringLiteral("https");
    QString ProductName = QStringLiteral("Tessaly");

    static TProfileDriveSettings FromSettings(const QString& settingsFile = QString());
};

class TProfileDriveShares : public IProfileDriveShares {
public:
    // Shows the login address to the user and calls poll until it answers
    // true (signed in) or the user gives up; true when signed in.
    using TSignInWindow = std::function<bool(const QUrl& login, const std::function<bool()>& poll)>;

    explicit TProfileDriveShares(TProfileDriveSettings settings, TSignInWindow window = {});
    ~TProfileDriveShares() override;
    // The program's sign-in window: opens the login address with
    // openBrowser, then polls every intervalMs, one poll at a time, until a
    // poll answers true (the window closes, true), raises (it closes and the
    // error reaches the caller) or the user cancels (false).
    static TSignInWindow BrowserWindow(QWidget* owner, std::function<void(const QUrl&)> openBrowser, int intervalMs = 2000);
    // Shares of the settings in effect, or nothing when no server is set up.
    static std::shared_ptr<IProfileDriveShares> FromSettings(QWidget* owner);

    bool SignIn() override;
    QString CreateFolderShare(const QString& path) override;
    QString CreateProtectedFolderShare(const QString& path, const QString& companyName) override;
    void DeleteProtectedFolderShare(const QString& path, const QString& companyName) override;

    const std::optional<TNextCloudCredential>& Credential() const { return FCredential; }

private:
    TNextCloud Client() const;

    TProfileDriveSettings FSettings;
    TSignInWindow FWindow;
    std::optional<TNextCloudCredential> FCredential;
};
