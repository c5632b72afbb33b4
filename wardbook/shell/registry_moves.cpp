// Moves between the registries, the new card and the recycle-bin delete:
// the main window's commands and the stages of a move.
#include "wardbook/shell/registry_moves.h"

#include <set>

#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/text/text.h"
#include "wardbook/editors/deletion_request.h"
#include "wardbook/pages/card_pages.h"
#include "wardbook/shell/card_editor.h"
#include "wardbook/shell/checkout.h"
#include "wardbook/shell/main_window.h"
#include "wardbook/shell/registry.h"

namespace wardbook {

namespace {

// The card's folder for the doctor: its registry and folder name.
std::string CardText(const std::string& registry, const std::string& folder) {
    return ShownPath(registry + "\\" + folder);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n" + line;
    return text;
}

// The numbers the target's card folders hold (its "image" aside).
std::set<int> TakenNumbers(const std::string& registry) {
    if (!sys::DirectoryExists(registry))
        throw sys::Exception("Нет папки " + ShownPath(registry) + "; карточки не перемещены");
    std::set<int> taken;
    for (const sys::DirEntry& entry : sys::ListDir(registry)) {
        const std::string& name = entry.name;
        // A file never gives way to a card folder of its name.
        if (!entry.isDir) {
            if (int n = 0; sys::TryStrToInt(name, n)) taken.insert(n);
            continue;
        }
        if (sys::AnsiSameText(name, "image")) continue;
        int n = 0;
        if (!sys::TryStrToInt(name, n))
            throw sys::Exception("В папке " + ShownPath(registry) + " есть папка \"" + name +
                                 "\", а не номер карточки; карточки не перемещены");
        taken.insert(n);
    }
    return taken;
}

void CheckRows(const ui::TCheckListBox& list, bool on, bool invert, ui::TCheckListBox& target) {
    for (int i = 0; i < list.Count(); ++i) target.SetChecked(i, invert ? !list.Checked(i) : on);
}

std::vector<int> CheckedRows(const ui::TCheckListBox& list) {
    std::vector<int> rows;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Checked(i)) rows.push_back(i);
    return rows;
}

}  // namespace

// ---------------------------------------------------------------- the stages

TRegistryMove PlanRegistryMove(const std::string& from, const std::string& to, const sys::TStringList& lines,
                               const std::vector<int>& rows) {
    TRegistryMove move{from, to, {}, {}};
    std::set<int> taken = TakenNumbers(to);
    for (int row : rows) {
        if (row < 0 || row >= lines.Count()) continue;
        const sys::TStringList fields = IndexFields(lines[row]);
        const std::string folder = CardFolderOfLine(lines, row);
        if (folder.empty()) {
            move.problems.push_back("строка " + sys::IntToStr(row + 1) + " списка " +
                                    ShownPath(RegistryFile(from)) + " не называет папку карточки");
            continue;
        }
        if (fields[pifActive] == "1") {
            move.problems.push_back(CardText(from, folder) + ": карточка в работе, она не перемещается");
            continue;
        }
        if (!sys::DirectoryExists(from + "\\" + folder)) {
            move.problems.push_back(CardText(from, folder) + ": папки нет");
            continue;
        }
        int n = 0;
        while (taken.count(n) != 0) ++n;
        taken.insert(n);
        move.cards.push_back({folder, sys::IntToStr(n)});
    }
    return move;
}

void CopyMovedCards(TRegistryMove& move) {
    std::vector<TCardMove> copied;
    for (const TCardMove& card : move.cards) {
        const std::string target = move.to + "\\" + card.target;
        try {
            common::CopyWholeTree(move.from + "\\" + card.folder, target);
            copied.push_back(card);
        } catch (const std::exception&) {
            DeleteWholeTree(target);
            move.problems.push_back(CardText(move.from, card.folder) + ": не удалось скопировать в " +
                                    ShownPath(target) + ", карточка осталась на месте");
        }
    }
    move.cards = copied;
}

std::vector<std::string> LeavingFolders(const TRegistryMove& move) {
    std::vector<std::string> names;
    for (const TCardMove& card : move.cards) names.push_back(card.folder);
    return names;
}

void DeleteMovedSources(TRegistryMove& move) {
    for (const TCardMove& card : move.cards) {
        if (!DeleteWholeTree(move.from + "\\" + card.folder))
            move.problems.push_back(CardText(move.from, card.folder) + ": перенесена в " +
                                    CardText(move.to, card.target) + ", но старая папка удалена не вся");
    }
}

// ---------------------------------------------------------------- the main window's commands

void TForm1::InitRegistryMoves() {
    ActPatient_Archives.OnExecute = [this] {
        MoveChecked(CheckListBox1, PatientRegistry(), ArchiveRegistry(), false, [this] {
            ActLoadArchives();
            ActLoadPatient();
        });
    };
    ActPatient_Recicled.OnExecute = [this] {
        MoveChecked(CheckListBox1, PatientRegistry(), RecycleRegistry(), true, [this] {
            ActLoadrecicled();
            ActLoadPatient();
        });
    };
    ActArchives_Patient.OnExecute = [this] {
        MoveChecked(CheckListBox2, ArchiveRegistry(), PatientRegistry(), false, [this] {
            ActLoadArchives();
            ActLoadPatient();
        });
    };
    ActArchives_Recicled.OnExecute = [this] {
        MoveChecked(CheckListBox2, ArchiveRegistry(), RecycleRegistry(), true, [this] {
            ActLoadrecicled();
            ActLoadPatient();
        });
    };
    ActRecicled_Patient.OnExecute = [this] {
        MoveChecked(CheckListBox8, RecycleRegistry(), PatientRegistry(), true, [this] {
            ActLoadrecicled();
            ActLoadPatient();
        });
    };
    Actdeleterecicled.OnExecute = [this] { ActdeleterecicledExecute(); };
    ActNew_IB.OnExecute = [this] { ActNewIBExecute(); };
    ActBoxPatient.OnExecute = [this] { ActBoxPatientExecute(); };

    ToolButton3.OnClick = [this] { NewCardClick(); };
    ToolButton16.OnClick = [this] { ActPatient_Archives.Execute(); };
    ToolButton17.OnClick = [this] {
        ActPatient_Recicled.Execute();
        ActLoadArchives();
    };
    ToolButton31.OnClick = [this] {
        ActArchives_Patient.Execute();
        ActLoadArchives();
    };
    ToolButton34.OnClick = [this] {
        ActArchives_Recicled.Execute();
        ActLoadArchives();
    };
    ToolButton41.OnClick = [this] { ActRecicled_Patient.Execute(); };
    ToolButton48.OnClick = [this] {
        if (CheckListBox8.Count() > 0) ConfirmDeletion(kDeleteRecycledCards);
    };

    ToolButton14.OnClick = [this] {
        CheckRows(CheckListBox1, true, false, CheckListBox1);
        ActCheckPatient();
    };
    ToolButton15.OnClick = [this] {
        CheckRows(CheckListBox1, false, true, CheckListBox1);
        ActCheckPatient();
    };
    ToolButton32.OnClick = [this] { CheckRows(CheckListBox2, true, false, CheckListBox2); };
    ToolButton33.OnClick = [this] { CheckRows(CheckListBox2, false, true, CheckListBox2); };
    ToolButton42.OnClick = [this] { CheckRows(CheckListBox8, true, false, CheckListBox8); };
    ToolButton43.OnClick = [this] { CheckRows(CheckListBox8, false, true, CheckListBox8); };
}

void TForm1::MoveChecked(const ui::TCheckListBox& list, const std::string& from, const std::string& to,
                         bool recycleBin, const std::function<void()>& reload) {
    if (list.Count() == 0) {
        ui::ShowMessage("Откройте список больных");
        ActNavigateIndex();
        return;
    }
    const std::string indexFile = RegistryFile(from);
    if (!sys::FileExists(indexFile)) {
        ActNavigateIndex();
        return;
    }
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    TRegistryMove move;
    try {
        move = PlanRegistryMove(from, to, lines, CheckedRows(list));
    } catch (const std::exception&) {
        ActNavigateIndex();
        throw;
    }

    CopyMovedCards(move);
    // The registry files as after the move, the cards on their way out of
    // the source already left out; the old folders go only then.
    const std::vector<std::string> leaving = LeavingFolders(move);
    std::vector<std::string> registries{PatientRegistry(), ArchiveRegistry()};
    if (recycleBin) registries.insert(registries.begin(), RecycleRegistry());
    std::vector<std::string> written;
    try {
        for (const std::string& registry : registries) {
            RebuildRegistry(registry, false, registry == from ? leaving : std::vector<std::string>{});
            written.push_back(registry);
        }
    } catch (const std::exception&) {
        // A registry file that cannot be written (a damaged card summary in
        // it): the copies go again and the files written are put back, so
        // every card stays where it was, once.
        for (const TCardMove& card : move.cards) DeleteWholeTree(to + "\\" + card.target);
        for (const std::string& registry : written) {
            try {
                RebuildRegistry(registry, false);
            } catch (const std::exception&) {
            }
        }
        ActNavigateIndex();
        throw;
    }
    DeleteMovedSources(move);

    reload();
    if (!move.problems.empty())
        ui::MessageDlg("Перемещены не все отмеченные карточки:" + Joined(move.problems), ui::mtWarning, ui::mbOK);
    ActNavigateIndex();
}

void TForm1::ActdeleterecicledExecute() {
    const std::string bin = RecycleRegistry();
    const std::string indexFile = RegistryFile(bin);
    if (!sys::FileExists(indexFile)) throw sys::EFOpenError("Не найден файл " + ShownPath(indexFile));
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    std::vector<std::string> problems;
    for (int row : CheckedRows(CheckListBox8)) {
        if (row >= lines.Count()) continue;
        // A line without a plain folder name must never reach the bin itself.
        const std::string folder = CardFolderOfLine(lines, row);
        if (folder.empty()) {
            problems.push_back("строка " + sys::IntToStr(row + 1) + " не называет папку карточки");
            continue;
        }
        if (!DeleteWholeTree(bin + "\\" + folder))
            problems.push_back(CardText(bin, folder) + ": удалена не вся");
    }
    ActSaveFilerecicled();
    ActLoadrecicled();
    if (!problems.empty()) ui::MessageDlg("Удалены не все отмеченные карточки:" + Joined(problems), ui::mtWarning, ui::mbOK);
}

void TForm1::ActNewIBExecute() {
    const std::string box = NewCardFolder();
    // A new card starts from the template alone: whatever the last new card
    // left must go first.
    if (sys::DirectoryExists(box) && !DeleteWholeTree(box))
        throw sys::EInOutError("Не удалось очистить папку " + ShownPath(box) + "; новая карта не начата");
    if (!sys::ForceDirectories(box)) throw sys::EFCreateError("Не удалось создать папку " + ShownPath(box));
    common::CopyFolderTree(NewCardTemplateFolder(), box);
    ActSaveFileBox();
}

void TForm1::ActBoxPatientExecute() {
    const std::string indexFile = RegistryFile(BoxRegistry());
    if (!sys::FileExists(indexFile)) return;
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    if (lines.Count() == 0) return;
    const std::string folder = CardFolderOfLine(lines, 0);
    if (folder.empty() || !sys::DirectoryExists(BoxRegistry() + "\\" + folder)) return;
    TRegistryMove move = PlanRegistryMove(BoxRegistry(), PatientRegistry(), lines, {0});
    CopyMovedCards(move);
    // The box keeps its card until the next new card.
    if (!move.problems.empty()) throw sys::EInOutError("Новая карта не внесена в список пациентов:" + Joined(move.problems));
    ActSaveFilePatiennt();
    ActLoadPatient();
}

void TForm1::NewCardClick() {
    Form2->Tag = 1;
    ActNew_IB.Execute();
    Form2->ActLoadMedcart_New.Execute();
    Form2->ShowModal();
}

}  // namespace wardbook
