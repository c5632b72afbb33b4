// The common dialogs: open, save, folder, font (with Apply) and print. Each
// is shown through the host.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace ui {

class TCommonDialog : public TComponent {
public:
    enum class Kind { Open, Save, Folder, Font, Print };
    Kind DialogKind() const { return kind_; }
    std::string Title;
    // Shows the dialog; true when the user confirmed it.
    bool Execute();

protected:
    TCommonDialog(Kind kind, TComponent* owner, const char* name)
        : TComponent(owner, name), kind_(kind) {}

private:
    Kind kind_;
};

class TOpenDialog : public TCommonDialog {
public:
    TOpenDialog(TComponent* owner, const char* name) : TCommonDialog(Kind::Open, owner, name) {}
    std::string FileName;  // Windows-1251 program path
    std::string InitialDir;
    std::string Filter;  // "Pages|*.htm;*.html|All|*.*"
    int FilterIndex = 1;
    std::string DefaultExt;
    bool AllowMultiSelect = false;
    std::vector<std::string> Files;

protected:
    TOpenDialog(Kind kind, TComponent* owner, const char* name) : TCommonDialog(kind, owner, name) {}
};

class TSaveDialog : public TOpenDialog {
public:
    TSaveDialog(TComponent* owner, const char* name) : TOpenDialog(Kind::Save, owner, name) {}
};

class TFolderDialog : public TCommonDialog {
public:
    TFolderDialog(TComponent* owner, const char* name) : TCommonDialog(Kind::Folder, owner, name) {}
    std::string Directory;
};

// The class library's SelectDirectory: asks for a folder below root; true
// and the folder in `directory` when the user chose one.
bool SelectDirectory(const std::string& caption, const std::string& root, std::string& directory);

class TFontDialog : public TCommonDialog {
public:
    TFontDialog(TComponent* owner, const char* name) : TCommonDialog(Kind::Font, owner, name) {}
    TFont Font;
    int MinFontSize = 0;  // 0: no bound
    int MaxFontSize = 0;
    // The dialog's Apply button; Font then holds the font chosen so far.
    TNotifyEvent OnApply;
    bool UserApply();
};

class TPrintDialog : public TCommonDialog {
public:
    TPrintDialog(TComponent* owner, const char* name) : TCommonDialog(Kind::Print, owner, name) {}
    int Copies = 1;
};

}  // namespace ui
