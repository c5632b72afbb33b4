// TForm21: the large text editor of the free-text fields.
#include "wardbook/editors/text_editor_form.h"

#include <array>

#include "common/folders.h"
#include "common/records.h"
#include "platform/files/files.h"

namespace wardbook {

TForm21* Form21 = nullptr;

namespace {

using W = TEditWriter;

// Slot -> the memo it fills (slot 9: the table editor's edit) and what
// follows. Holders shown by themselves get no trigger.
const std::array<TInsertTarget, 47> kTargets = {{
    {"TForm110", "Memo8", "ToolButton159", W::Visit, 2},
    {"TForm110", "Memo9", "ToolButton159", W::Visit, 3},
    {"TForm110", "Memo10", "ToolButton159", W::Visit, 4},
    {"TForm110", "Memo11", "ToolButton159", W::Visit, 5},
    {"TForm110", "Memo12", "ToolButton159", W::Visit, 6},
    {"TForm110", "Memo80", "ToolButton159", W::Visit, 6},
    {"TForm13", "Memo1"},
    {"TForm15", "Memo2", "ToolButton2", W::None, 1},
    {"TForm15", "Memo1", "ToolButton2", W::None, 1},
    {"TForm22", "Edit3"},
    {"TForm27", "Memo2"},
    {"TForm27", "Memo1"},
    {"TForm27", "Memo3"},
    {"TForm27", "Memo4"},
    {"TForm27", "Memo5"},
    {"TForm27", "Memo6"},
    {"TForm27", "Memo7"},
    {"TForm27", "Memo8"},
    {"TForm27", "Memo9"},
    {"TForm30", "Memo2"},
    {"TForm30", "Memo1"},
    {"TForm30", "Memo3"},
    {"TForm30", "Memo4"},
    {"TForm30", "Memo5"},
    {"TForm30", "Memo6"},
    {"TForm30", "Memo7"},
    {"TForm30", "Memo8"},
    {"TForm10", "Memo40", "ToolButton159", W::None, 1},
    {"TForm10", "Memo41", "ToolButton159", W::None, 1},
    {"TForm10", "Memo42", "ToolButton159", W::None, 1},
    {"TForm10", "Memo43", "ToolButton159", W::None, 1},
    {"TForm10", "Memo44", "ToolButton159", W::None, 1},
    {"TForm10", "Memo45", "ToolButton159", W::None, 1},
    {"TForm10", "Memo46", "ToolButton159", W::None, 1},
    {"TForm10", "Memo47", "ToolButton159", W::None, 7},
    {"TForm10", "Memo48", "ToolButton159", W::None, 7},
    {"TForm10", "Memo49", "ToolButton159", W::None, 8},
    {"TForm10", "Memo50", "ToolButton159", W::None, 8},
    {"TForm10", "Memo51", "ToolButton159", W::None, 8},
    {"TForm10", "Memo55", "ToolButton159", W::None, 10},
    {"TForm10", "Memo56", "ToolButton159", W::None, 10},
    {"TForm65", "Memo73", "ToolButton1", W::Operation, 1},
    {"TForm65", "Memo74", "ToolButton1", W::Operation, 2},
    {"TForm65", "Memo75", "ToolButton1", W::Operation, 2},
    {"TForm65", "Memo76", "ToolButton1", W::Operation, 2},
    {"TForm65", "Memo77", "ToolButton1", W::Operation, 2},
    {"TForm65", "Memo78", "ToolButton1", W::Operation, 2},
}};

ui::TFontStyles StylesOf(int code) {
    bool bold, italic, underline, strike;
    common::StyleCodeToFlags(code, bold, italic, underline, strike);
    return (bold ? ui::fsBold : 0u) | (italic ? ui::fsItalic : 0u) |
           (underline ? ui::fsUnderline : 0u) | (strike ? ui::fsStrikeOut : 0u);
}

int CodeOf(ui::TFontStyles s) {
    return common::FlagsToStyleCode(s & ui::fsBold, s & ui::fsItalic, s & ui::fsUnderline,
                                    s & ui::fsStrikeOut);
}

}  // namespace

std::string EditorFontPath() { return common::ProgramFolder() + "\\Chart\\fnm.txt"; }

TForm21::TForm21() : TForm("TForm21", "Текст", 696, 480) {
    Position = ui::poDesktopCenter;
    ui::TFont font;
    font.Name = "Arial";
    font.Charset = ui::RUSSIAN_CHARSET;
    font.SetHeight(-13);
    font.Color = ui::clWindowText;
    Memo1.SetFont(font);

    ToolButton9.OnClick = [this] { Memo1.Clear(); };
    ToolButton6.OnClick = [this] { Memo1.SelectAll(); };
    ToolButton7.OnClick = [this] {
        Memo1.SelectAll();
        Memo1.CopyToClipboard();
    };
    ToolButton8.OnClick = [this] { Memo1.PasteFromClipboard(); };
    ToolButton3.OnClick = [this] { ToolButton3Click(); };
    ToolButton1.OnClick = [this] { ToolButton1Click(); };
    FontDialog1.OnApply = [this] { Memo1.SetFont(FontDialog1.Font); };
    ActClose.OnExecute = [this] { ActCloseExecute(); };
    ActSaveFont.OnExecute = [this] { ActSaveFontExecute(); };
    ActLoadFont.OnExecute = [this] { ActLoadFontExecute(); };
    OnCreate = [this] { FormCreate(); };
}

void TForm21::FormCreate() { ActLoadFont.Execute(); }

void TForm21::Open(int slot, const std::string& text) {
    ActClose.Tag = slot;
    Memo1.Clear();
    Memo1.Lines().Add(text);
    ShowModal();
}

TInsertTarget TForm21::Target(int slot) {
    if (slot < 0 || slot >= static_cast<int>(kTargets.size())) return {};
    return kTargets[static_cast<size_t>(slot)];
}

std::string TForm21::InsertedText() const {
    std::string joined;
    for (const std::string& line : Memo1.Lines()) joined += line + " ";
    return common::SqueezeDoubleBlanks(joined);
}

void TForm21::ToolButton1Click() {
    ActSaveFont.Execute();
    ActClose.Execute();
}

void TForm21::ToolButton3Click() {
    FontDialog1.Font = Memo1.GetFont();
    if (FontDialog1.Execute()) Memo1.SetFont(FontDialog1.Font);
}

void TForm21::ActCloseExecute() {
    const std::string text = InsertedText();
    const TInsertTarget target = Target(ActClose.Tag);
    if (target.form != nullptr) {
        if (ui::TComponent* c = NamedComponent(target.form, target.control)) {
            if (auto* memo = dynamic_cast<ui::TMemo*>(c)) {
                memo->Lines().Clear();
                memo->Lines().Add(text);
            } else {
                SetTextOf(*c, text);
            }
        }
        FinishInsert(target);
    }
    Close();
}

void TForm21::ActLoadFontExecute() {
    const std::string path = EditorFontPath();
    if (!sys::FileExists(path)) return;
    sys::TStringList lines;
    lines.LoadFromFile(path);
    int style = 0;
    int colour = 0;
    std::string name;
    common::DecodeFontLine(lines[0], style, name, colour);
    sys::TStringList parts;
    common::SplitString("@", lines[1], parts);
    const int charset = sys::StrToInt(parts[0]);
    const int size = sys::StrToInt(parts[1]);
    // Nothing is applied before every value has been read.
    ui::TFont font = Memo1.GetFont();
    font.Name = name;
    font.Style = StylesOf(style);
    font.Color = colour;
    font.Charset = charset;
    font.Size = size;
    Memo1.SetFont(font);
}

void TForm21::ActSaveFontExecute() {
    const ui::TFont& font = Memo1.GetFont();
    sys::TStringList lines;
    lines.Add(common::EncodeFontLine(CodeOf(font.Style), font.Name, font.Color));
    lines.Add(sys::IntToStr(font.Charset & 0xFF) + "@" + sys::IntToStr(font.Size) + "@");
    sys::ForceDirectories(common::ProgramFolder() + "\\Chart");
    lines.SaveToFile(EditorFontPath());
}

}  // namespace wardbook
