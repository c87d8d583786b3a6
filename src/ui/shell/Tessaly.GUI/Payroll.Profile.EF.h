#pragma once
// The entry form "Company Profile" over the company's one profile record:
// its plain fields on pages, the style of its remark, the mail server
// settings (the password shown masked and never handed back in the clear by
// the server) and the Drive page, which publishes two folders of the
// company's cloud file share and keeps their share links in the profile.
//
// The Drive page shows to users who hold the company-profile right, never by
// the user's name. Saving goes through the entry binder: a save refused
// because another user saved the profile first keeps the user's edits.

#include <QtCore/QPointer>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

#include "DataSnap.Session.h"
#include "Entry.Binder.h"
#include "SSM.RegNo.Updater.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TLookupEdit;

// The remark's style, and its text form as the profile keeps it
// ("background-color:#FFFF00;color:#000000;font-weight:bold;...").
struct TRemarkStyle {
    QColor Background;
    QColor Font;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;

    static TRemarkStyle FromText(const QString& markup);
    QString ToText() const;
};

// The share operations of the company's cloud file share the Drive page
// runs (TProfileDriveShares over the share's client). Where no server is set
// up there are none: the page then says so and changes nothing.
class IProfileDriveShares {
public:
    virtual ~IProfileDriveShares() = default;
    // Signs in when no credential is held yet; false when none was got.
    virtual bool SignIn() = 0;
    // The link of a new open share of the folder.
    virtual QString CreateFolderShare(const QString& path) = 0;
    // The link of a new protected share of the folder under the company
    // name, already in its encoded form.
    virtual QString CreateProtectedFolderShare(const QString& path, const QString& companyName) = 0;
    virtual void DeleteProtectedFolderShare(const QString& path, const QString& companyName) = 0;
};

class TEF_Payroll_Profile : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool Bold_Down READ Bold_Down)
    Q_PROPERTY(bool Italic_Down READ Italic_Down)
    Q_PROPERTY(bool Underline_Down READ Underline_Down)
    Q_PROPERTY(bool Strikethrough_Down READ Strikethrough_Down)
    Q_PROPERTY(bool RemarkMarkup_Enabled READ RemarkMarkup_Enabled)
public:
    static constexpr const char* OpenFolder = "/Apps/Quarvel";
    static constexpr const char* RestrictedFolder = "/Apps/tessaly-restricted";

    Q_INVOKABLE explicit TEF_Payroll_Profile(QWidget* owner = nullptr);
    ~TEF_Payroll_Profile() override;

    // Reads the profile through the broker (the open company's when the
    // form is made by the program) and shows it.
    void Open(const IDataSnapBrokerPtr& broker);
    bool Save();
    // Whether the form may go: edits not saved yet are saved, dropped or
    // kept (the form stays) as the user answers.
    bool CanClose();
    TEntryFormBinder& Binder() { return *FBinder; }
    QTabWidget* Pages() const { return FPages; }

    // Drive.
    QStringList SharedFolders() const { return FShared; }
    bool DriveOn() const;
    bool UpdateAvailable() const;
    bool DrivePageShown() const;
    // The action "Update": share (on) or unshare (off) the two folders.
    void Update(bool share);
    void SetDriveShares(std::shared_ptr<IProfileDriveShares> shares) { FShares = std::move(shares); }

    // Remark style.
    bool Bold_Down() const { return FStyle.Bold; }
    bool Italic_Down() const { return FStyle.Italic; }
    bool Underline_Down() const { return FStyle.Underline; }
    bool Strikethrough_Down() const { return FStyle.Strikethrough; }
    bool RemarkMarkup_Enabled() const { return FCanEdit; }
    const TRemarkStyle& RemarkStyle() const { return FStyle; }
    // A style button pressed or released, a colour chosen.
    void SetStyleFlag(const QString& flag, bool down);
    void ChooseColor(bool background);
    // Picks a colour from the current one (the colour dialog; tests answer).
    void SetColorChooser(std::function<QColor(const QColor&)> chooser) { FChooseColor = std::move(chooser); }

    // The registration-number lookup: the updater's numbers go into "BRN"
    // and "BRN2". Tests answer in place of the updater's window.
    void LookupRegistrationNumber();
    using TRegNoUpdater = std::function<std::optional<TSSM_RegNo>(const QString& companyName, const QString& oldNo)>;
    void SetRegNoUpdater(TRegNoUpdater updater) { FRegNoUpdater = std::move(updater); }

    // The logo: a picture file read into "Logo" as it is (any picture format
    // the program reads), or cleared. A file that is no picture is refused.
    void LoadLogo(const QString& fileName);
    void ClearLogo();
    // Picks a picture file (the file dialog; tests answer).
    void SetLogoChooser(std::function<QString()> chooser) { FChooseLogo = std::move(chooser); }
    // The industry-code editor, over the lookup "MSIC.LP".
    TLookupEdit* IndustryCode() const { return FSIC; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* AddPage(const QString& caption, const QString& name, const std::vector<std::pair<QString, QString>>& fields);
    QLineEdit* AddLine(QWidget* page, const QString& caption, const QString& field);
    void Browse();
    void RebuildShared();
    void RefreshDrive();
    void ApplyRemarkStyle();
    void ShowLogo();
    void WriteRemarkStyle();
    QString UpdateShare(const QString& path, bool isProtected, const QString& field, bool share);

    TEntryFormBinder* FBinder;
    IBOBindingPtr FBinding;
    IDataSnapBrokerPtr FBroker;
    QTabWidget* FPages;
    QPlainTextEdit* FRemark = nullptr;
    QToolButton* FBold = nullptr;
    QToolButton* FItalic = nullptr;
    QToolButton* FUnderline = nullptr;
    QToolButton* FStrikethrough = nullptr;
    QToolButton* FFontColor = nullptr;
    QToolButton* FBackColor = nullptr;
    QPushButton* FLookup = nullptr;
    QLabel* FLogo = nullptr;
    QPushButton* FLogoLoad = nullptr;
    QPushButton* FLogoClear = nullptr;
    TLookupEdit* FSIC = nullptr;
    QWidget* FDrivePage = nullptr;
    QCheckBox* FDrive = nullptr;
    QFrame* FUpdatePanel = nullptr;
    QPushButton* FUpdate = nullptr;
    QPushButton* FSave = nullptr;
    QLabel* FReadOnlyNote = nullptr;
    QStringList FShared;
    TRemarkStyle FStyle;
    bool FCanEdit = false;
    bool FSettingDrive = false;
    std::shared_ptr<IProfileDriveShares> FShares;
    std::function<QColor(const QColor&)> FChooseColor;
    TRegNoUpdater FRegNoUpdater;
    std::function<QString()> FChooseLogo;
};
