/*
 * Builds the Kennwort entry dialog and the adapter the core uses to show it. TPasswortDlg passes
 * the typed text and its own QtInteraction to KennwortEingabe::OKBtnClick, and it accepts only
 * when that returns true. QtKennwortDialog::exec builds a new dialog on the stack for each call
 * and reports whether it was accepted.
 */
#include "ui/kennwort_dialog.h"

#include "common/messages.h"
#include "ui/qt_text.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace velmo::ui {

TPasswortDlg::TPasswortDlg(const KennwortEingabe& eingabe, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      eingabe_(eingabe), interaction_(this) {
    setWindowTitle(qs(msg::kKennwortCaption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        qs(msg::kKennwortText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("PasswortEdit1"));
    edit_->setEchoMode(QLineEdit::Password);
    // Character code 42 is '*', so hidden input shows asterisks whatever the style's default is.
    edit_->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    layout->addWidget(edit_);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(qs(msg::kOkButton), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(qs(msg::kCancel), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &TPasswortDlg::OKBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog keeps the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centred on the primary screen's available area; with no screen it stays where Qt puts
        // it.
        move(screen->availableGeometry().center() - rect().center());
    }
}

void TPasswortDlg::OKBtnClick() {
    // On a wrong Kennwort the dialog stays open and focus returns to the edit for another try; any
    // message comes from the dialog's own interaction.
    if (eingabe_.OKBtnClick(str(edit_->text()), interaction_)) {
        accept();
        return;
    }
    edit_->setFocus();
}

bool QtKennwortDialog::exec(const KennwortEingabe& eingabe) {
    TPasswortDlg dialog(eingabe, parent_);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace velmo::ui
