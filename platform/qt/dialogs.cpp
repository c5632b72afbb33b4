// Message boxes with the system's Russian texts, and the common dialogs.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "platform/files/files.h"
#include "platform/qt/bindings.h"
#include "platform/qt/convert.h"

namespace qthost {

namespace {

// Runs message boxes and the common dialogs as modal Qt dialogs over the active modal window, else
// the active window, else with no parent. Each entry point flushes pending refreshes first, so the
// windows behind show the current state. A dialog is filled from the model's object, run, and read
// back on acceptance; cancelling leaves the object as it was, apart from what the font dialog's
// Apply has already stored. Texts pass through ToQt, file paths through a pair of helpers of their
// own.
QWidget* DialogParent() {
    if (QWidget* w = QApplication::activeModalWidget()) return w;
    if (QWidget* w = QApplication::activeWindow()) return w;
    return nullptr;
}

// Native paths are UTF-8, unlike the program's Windows-1251 texts, so ToQt would garble them.
QString NativeQt(const std::string& programPath) {
    const std::string native = sys::NativePath(programPath);
    return QString::fromUtf8(native.data(), static_cast<qsizetype>(native.size()));
}

std::string ProgramPath(const QString& native) {
    const QByteArray utf8 = native.toUtf8();
    return sys::ProgramPathOf(std::string(utf8.constData(), static_cast<size_t>(utf8.size())));
}

// "Pages|*.htm;*.html|All|*.*" as Qt's "Pages (*.htm *.html)" list.
QStringList NameFilters(const std::string& filter) {
    QStringList out;
    std::vector<std::string> parts;
    std::string cur;
    for (char c : filter) {
        if (c == '|') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last part has no "|" after it, so the loop leaves it in cur.
    parts.push_back(cur);
    // Parts are taken in pairs of title and patterns: the four parts of the example give entries
    // at 0 and 2. A title without patterns is dropped, and an empty filter, being a single part,
    // gives an empty list.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = ToQt(parts[i + 1]);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << ToQt(parts[i]) + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out;
}

bool RunFileDialog(ui::TOpenDialog& d, bool save) {
    QFileDialog dialog(DialogParent(), ToQt(d.Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A file to save need not exist yet, while files to open must.
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (d.AllowMultiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile));
    const QStringList filters = NameFilters(d.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1, so 2 selects filters[1]; a value out of range leaves the
        // dialog's own choice.
        if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size()) dialog.selectNameFilter(filters[d.FilterIndex - 1]);
    }
    if (!d.DefaultExt.empty()) {
        std::string ext = d.DefaultExt;
        // The suffix is passed without its dot: ".htm" becomes "htm".
        if (ext[0] == '.') ext.erase(0, 1);
        dialog.setDefaultSuffix(ToQt(ext));
    }
    if (!d.InitialDir.empty()) dialog.setDirectory(NativeQt(d.InitialDir));
    if (!d.FileName.empty()) {
        // Only a name with a folder is a path to convert. A bare name is plain text and belongs to
        // the folder set just above, which is why the directory comes first.
        const bool hasFolder = d.FileName.find_first_of("\\/") != std::string::npos;
        dialog.selectFile(hasFolder ? NativeQt(d.FileName) : ToQt(d.FileName));
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return false;
    // FileName is the first chosen file and Files holds them all, replacing the previous list.
    d.FileName = ProgramPath(files.front());
    d.Files.clear();
    for (const QString& f : files) d.Files.push_back(ProgramPath(f));
    const int index = filters.indexOf(dialog.selectedNameFilter());
    // Back to counting from 1; a filter that isn't in the list leaves FilterIndex alone.
    if (index >= 0) d.FilterIndex = index + 1;
    return true;
}

bool RunFolderDialog(ui::TFolderDialog& d) {
    QFileDialog dialog(DialogParent(), ToQt(d.Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!d.Directory.empty()) dialog.setDirectory(NativeQt(d.Directory));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    d.Directory = ProgramPath(dialog.selectedFiles().front());
    return true;
}

bool RunFontDialog(QtHost& host, ui::TFontDialog& d) {
    QFontDialog dialog(ToQFont(d.Font, QApplication::font()), DialogParent());
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    if (!d.Title.empty()) dialog.setWindowTitle(ToQt(d.Title));
    // A limit of 0 or less means no limit. With limits 8 and 14, size 6 becomes 8 and 20 becomes
    // 14.
    auto clamp = [&d](ui::TFont f) {
        if (d.MinFontSize > 0 && f.Size < d.MinFontSize) f.Size = d.MinFontSize;
        if (d.MaxFontSize > 0 && f.Size > d.MaxFontSize) f.Size = d.MaxFontSize;
        return f;
    };
    if (d.OnApply) {
        // The button box can be found as a child only because Qt draws this dialog itself; a
        // native one would have no such widget.
        if (auto* box = dialog.findChild<QDialogButtonBox*>()) {
            QPushButton* apply = box->addButton(ToQt("Применить"), QDialogButtonBox::ApplyRole);
            // The captured references stay valid because clicks arrive only during exec, while
            // these locals are alive.
            QObject::connect(apply, &QPushButton::clicked, &dialog, [&] {
                // Stored before UserApply runs, so that the handler finds the new font in d.Font.
                // It stays there even if the dialog is cancelled afterwards.
                d.Font = clamp(FromQFont(dialog.currentFont(), d.Font));
                host.User(nullptr, [&d] { d.UserApply(); });
            });
        }
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    d.Font = clamp(FromQFont(dialog.selectedFont(), d.Font));
    return true;
}

bool RunPrintDialog(ui::TPrintDialog& d) {
    QPrinter printer;
    // Set before the dialog is built on this printer, so that it opens with this count; zero or
    // negative counts become 1.
    printer.setCopyCount(std::max(1, d.Copies));
    QPrintDialog dialog(&printer, DialogParent());
    if (!d.Title.empty()) dialog.setWindowTitle(ToQt(d.Title));
    if (dialog.exec() != QDialog::Accepted) return false;
    // Only the copy count goes back to the model; the printer object ends with this call.
    d.Copies = printer.copyCount();
    return true;
}

}  // namespace

int QtHost::MessageBox(const ui::MessageRequest& r) {
    Flush();
    QMessageBox box(DialogParent());
    switch (r.type) {
        case ui::mtWarning: box.setIcon(QMessageBox::Warning); break;
        case ui::mtError: box.setIcon(QMessageBox::Critical); break;
        case ui::mtInformation: box.setIcon(QMessageBox::Information); break;
        case ui::mtConfirmation: box.setIcon(QMessageBox::Question); break;
        default: box.setIcon(QMessageBox::NoIcon);
    }
    std::string caption = r.caption;
    // The title is the request's own caption, else the program's title, else the main form's
    // caption.
    if (caption.empty()) caption = ui::Application->Title;
    if (caption.empty() && ui::Application->MainForm()) caption = ui::Application->MainForm()->Caption();
    box.setWindowTitle(ToQt(caption));
    // Left to itself, Qt would guess the format and could read a text with angle brackets as
    // markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(r.text));

    struct Button {
        ui::TMsgDlgBtn bit;
        const char* text;
        int result;
        QMessageBox::ButtonRole role;
    };
    // The order matters: the first requested button in this table becomes the default, so Yes with
    // No defaults to Yes, and OK with Cancel to OK.
    static const Button kButtons[] = {
        {ui::mbYes, "Да", ui::mrYes, QMessageBox::YesRole},
        {ui::mbNo, "Нет", ui::mrNo, QMessageBox::NoRole},
        {ui::mbOK, "OK", ui::mrOk, QMessageBox::AcceptRole},
        {ui::mbCancel, "Отмена", ui::mrCancel, QMessageBox::RejectRole},
        {ui::mbAbort, "Прервать", ui::mrAbort, QMessageBox::RejectRole},
        {ui::mbRetry, "Повторить", ui::mrRetry, QMessageBox::AcceptRole},
        {ui::mbIgnore, "Пропустить", ui::mrIgnore, QMessageBox::AcceptRole},
        {ui::mbAll, "Все", ui::mrAll, QMessageBox::YesRole},
        {ui::mbNoToAll, "Нет для всех", ui::mrNoToAll, QMessageBox::NoRole},
        {ui::mbYesToAll, "Да для всех", ui::mrYesToAll, QMessageBox::YesRole},
        {ui::mbHelp, "Справка", ui::mrNone, QMessageBox::HelpRole},
    };
    // A request without buttons gets OK, so the box can always be answered.
    const ui::TMsgDlgButtons wanted = r.buttons ? r.buttons : ui::mbOK;
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const Button& b : kButtons) {
        if (!(wanted & b.bit)) continue;
        QPushButton* q = box.addButton(ToQt(b.text), b.role);
        buttons.emplace_back(q, b.result);
        if (buttons.size() == 1) box.setDefaultButton(q);
    }
    // Escape answers as the class library's boxes did: Cancel, else No, else
    // the only button.
    for (int result : {static_cast<int>(ui::mrCancel), static_cast<int>(ui::mrNo)}) {
        // The first match stays, as a set escape button is not replaced: Yes, No and Cancel give
        // Cancel, Yes and No give No.
        for (auto& [q, res] : buttons)
            if (res == result && !box.escapeButton()) box.setEscapeButton(q);
    }
    if (!box.escapeButton() && buttons.size() == 1) box.setEscapeButton(buttons.front().first);
    box.exec();
    for (auto& [q, res] : buttons)
        if (box.clickedButton() == q) return res;
    // Reached when the box ended without one of these buttons being clicked.
    return ui::mrCancel;
}

bool QtHost::RunDialog(ui::TCommonDialog& dialog) {
    Flush();
    // The casts rely on DialogKind matching the object's real type; Open and Save share
    // TOpenDialog and differ only in the flag.
    switch (dialog.DialogKind()) {
        case ui::TCommonDialog::Kind::Open: return RunFileDialog(static_cast<ui::TOpenDialog&>(dialog), false);
        case ui::TCommonDialog::Kind::Save: return RunFileDialog(static_cast<ui::TOpenDialog&>(dialog), true);
        case ui::TCommonDialog::Kind::Folder: return RunFolderDialog(static_cast<ui::TFolderDialog&>(dialog));
        case ui::TCommonDialog::Kind::Font: return RunFontDialog(*this, static_cast<ui::TFontDialog&>(dialog));
        case ui::TCommonDialog::Kind::Print: return RunPrintDialog(static_cast<ui::TPrintDialog&>(dialog));
    }
    // A kind not handled above counts as cancelled.
    return false;
}

}  // namespace qthost
