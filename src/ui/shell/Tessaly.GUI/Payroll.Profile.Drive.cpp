#include "Payroll.Profile.Drive.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "App.Settings.h"

namespace {

// The hourglass while the server is asked; restored however the call ends.
class TDriveBusy {
public:
    TDriveBusy() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TDriveBusy() { QGuiApplication::restoreOverrideCursor(); }
    TDriveBusy(const TDriveBusy&) = delete;
    TDriveBusy& operator=(const TDriveBusy&) = delete;
};

QString DriveSetting(QSettings& file, const char* key, const char* environment)
{
    const QString fromEnvironment = qEnvironmentVariable(environment);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return file.value(QStringLiteral("Drive/") + QLatin1String(key)).toString();
}

} // namespace

TProfileDriveShares::TSignInWindow TProfileDriveShares::BrowserWindow(QWidget* owner, std::function<void(const QUrl&)> openBrowser, int intervalMs)
{
    return [guard = QPointer<QWidget>(owner), openBrowser = std::move(openBrowser), intervalMs](const QUrl& login, const std::function<bool()>& poll) {
        // Only a secure address goes to the browser.
        if (login.scheme() != u"https")
            throw ECloudDriveError(QStringLiteral("The cloud file share's sign-in address is not secure."));
        QDialog window(guard.data());
        window.setObjectName(QStringLiteral("fmDriveSignIn"));
        window.setWindowTitle(QStringLiteral("Sign in"));
        auto* layout = new QVBoxLayout(&window);
        auto* text = new QLabel(QStringLiteral("Sign in to the cloud file share in your browser, then come back here.<br><a href=\"%1\">Open the sign-in page again</a>")
                                    .arg(login.toString(QUrl::FullyEncoded).toHtmlEscaped()),
            &window);
        text->setOpenExternalLinks(true);
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &window);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
        layout->addWidget(buttons);
        std::exception_ptr failure;
        // A poll waits for the server inside an event loop, where the timer
        // would fire again: the server hands the credential out once, so a
        // second poll under the first could take it and the first then fail
        // over the spent flow. One poll at a time; the next is timed from the
        // end of the last.
        QTimer timer;
        timer.setSingleShot(true);
        timer.setInterval(intervalMs);
        bool signedIn = false;
        QObject::connect(&timer, &QTimer::timeout, &window, [&] {
            try {
                signedIn = poll();
            } catch (...) {
                failure = std::current_exception();
            }
            if (signedIn)
                window.accept();
            else if (failure)
                window.reject();
            else if (window.isVisible())
                timer.start();
        });
        openBrowser(login);
        timer.start();
        window.exec();
        timer.stop();
        if (failure)
            std::rethrow_exception(failure);
        return signedIn;
    };
}

TProfileDriveSettings TProfileDriveSettings::FromSettings(const QString& settingsFile)
{
    const std::unique_ptr<QSettings> file = TAppSettings::Open(settingsFile);
    TProfileDriveSettings s;
    s.Server = DriveSetting(*file, "Server", "TESSALY_DRIVE_SERVER").trimmed();
    s.LinkKey = DriveSetting(*file, "LinkKey", "TESSALY_DRIVE_LINK_KEY").trimmed();
    return s;
}

TProfileDriveShares::TProfileDriveShares(TProfileDriveSettings settings, TSignInWindow window)
    : FSettings(std::move(settings))
    , FWindow(std::move(window))
{
}

TProfileDriveShares::~TProfileDriveShares()
{
    if (!FCredential)
        return;
    // Revoking is a courtesy to the server: the form goes either way.
    try {
        Client().DeleteAppPassword();
    } catch (const std::exception&) {
    }
}

std::shared_ptr<IProfileDriveShares> TProfileDriveShares::FromSettings(QWidget* owner)
{
    TProfileDriveSettings settings = TProfileDriveSettings::FromSettings();
    if (settings.Server.isEmpty())
        return nullptr;
    return std::make_shared<TProfileDriveShares>(std::move(settings), BrowserWindow(owner, [](const QUrl& login) { QDesktopServices::openUrl(login); }));
}

TNextCloud TProfileDriveShares::Client() const
{
    // The flow names the server it signed in at; the user's login and
    // password are good there only.
    return TNextCloud(FCredential->Server.isEmpty() ? FSettings.Server : FCredential->Server, FCredential->LoginName, FSettings.Scheme,
        FCredential->AppPassword);
}

bool TProfileDriveShares::SignIn()
{
    if (FCredential)
        return true;
    if (!FWindow)
        return false;
    TNextCloudLoginFlow flow;
    {
        TDriveBusy busy;
        flow = TNextCloud(FSettings.Server, QString(), FSettings.Scheme, QString()).LoginV2(FSettings.ProductName);
    }
    std::optional<TNextCloudCredential> got;
    const bool signedIn = FWindow(flow.Login, [&] {
        got = TNextCloud::PollLoginV2(flow);
        return got.has_value();
    });
    if (signedIn && got && !got->IsEmpty())
        FCredential = got;
    return FCredential.has_value();
}

QString TProfileDriveShares::CreateFolderShare(const QString& path)
{
    TDriveBusy busy;
    return Client().CreateFolderShare(path);
}

QString TProfileDriveShares::CreateProtectedFolderShare(const QString& path, const QString& companyName)
{
    TDriveBusy busy;
    // Checked before anything is shared, so no share is left without its link.
    if (FSettings.LinkKey.isEmpty())
        throw ECloudDriveError(QStringLiteral("No key for protected share links is set up."));
    return TNextCloud::EncodeProtectedShareLink(Client().CreateProtectedFolderShare(path, companyName), FSettings.LinkKey);
}

void TProfileDriveShares::DeleteProtectedFolderShare(const QString& path, const QString& companyName)
{
    TDriveBusy busy;
    Client().DeleteProtectedFolderShare(path, companyName);
}
