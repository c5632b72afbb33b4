// Moves between the registries, the new card and the recycle-bin delete:
// the main window's commands and the stages of a move.
#include "wardbook/shell/registry_moves.h"

#include <optional>
#include <set>

#include "common/card_files.h"
#include "common/folders.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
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
    // Joins registry and folder before shortening the path for display, since a folder number
    // alone would be ambiguous: the patients and the archive can both hold a folder "2".
    return ShownPath(registry + "\\" + folder);
}

// Every line gets a line break in front of it, so the result can be appended straight to a
// heading, and an empty list adds nothing. Unlike NoteLines it sets no limit on the number of
// lines.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n" + line;
    return text;
}

// The numbers the target's card folders hold (its "image" aside).
std::set<int> TakenNumbers(const std::string& registry) {
    // A missing target is refused here, while the move is still being planned and no card has been
    // copied.
    if (!sys::DirectoryExists(registry))
        throw sys::Exception("Нет папки " + ShownPath(registry) + "; карточки не перемещены");
    std::set<int> taken;
    for (const sys::DirEntry& entry : sys::ListDir(registry)) {
        const std::string& name = entry.name;
        // A file never gives way to a card folder of its name.
        if (!entry.isDir) {
            // A plain file whose name is a number takes that number as well: with a file "2" in
            // the target no card is given folder 2. Other files, such as bpa.txt, don't count.
            if (int n = 0; sys::TryStrToInt(name, n)) taken.insert(n);
            continue;
        }
        // Compared without regard to case, as the rebuild does when it leaves "image" out of the
        // list.
        if (sys::AnsiSameText(name, "image")) continue;
        int n = 0;
        // A folder that is neither "image" nor a number stops the whole plan rather than one card,
        // because the exception leaves PlanRegistryMove before it has looked at a single row.
        if (!sys::TryStrToInt(name, n))
            throw sys::Exception("В папке " + ShownPath(registry) + " есть папка \"" + name +
                                 "\", а не номер карточки; карточки не перемещены");
        taken.insert(n);
    }
    return taken;
}

// With invert set, "on" is ignored and each row gets the opposite of its state in list. The
// callers pass the same box as list and target; that works because a row is read just before it is
// set and no other row depends on it.
void CheckRows(const ui::TCheckListBox& list, bool on, bool invert, ui::TCheckListBox& target) {
    for (int i = 0; i < list.Count(); ++i) target.SetChecked(i, invert ? !list.Checked(i) : on);
}

// Rows are counted from 0 and come in ascending order without repeats, so cards receive their
// target numbers in the order of the list on screen.
std::vector<int> CheckedRows(const ui::TCheckListBox& list) {
    std::vector<int> rows;
    for (int i = 0; i < list.Count(); ++i)
        if (list.Checked(i)) rows.push_back(i);
    return rows;
}

// A registry in the doctor's words: where from, where to, where in.
struct TRegistryWords {
    std::string from, to, in;
};

// The three phrases stand in the order from, to, in, each in the grammatical case its sentences
// need. Paths are compared without regard to case, and a registry that is none of the four is
// described by its folder path.
TRegistryWords WordsOf(const std::string& registry) {
    if (sys::AnsiSameText(registry, PatientRegistry())) return {"из списка пациентов", "в список пациентов", "в списке пациентов"};
    if (sys::AnsiSameText(registry, ArchiveRegistry())) return {"из архива", "в архив", "в архиве"};
    if (sys::AnsiSameText(registry, RecycleRegistry())) return {"из корзины", "в корзину", "в корзине"};
    if (sys::AnsiSameText(registry, BoxRegistry()))
        return {"из папки новой карты", "в папку новой карты", "в папке новой карты"};
    const std::string folder = ShownPath(registry);
    return {"из папки " + folder, "в папку " + folder, "в папке " + folder};
}

// "карточка <name>" or "карточки <name>, <name>": the cards a message is about.
std::string CardsText(const std::vector<std::string>& names) {
    // Only exactly one name gives the singular; no names at all give the plural word with nothing
    // after it. OneOrMore splits in the same way, so both parts of a sentence agree.
    std::string text = names.size() == 1 ? "карточка " : "карточки ";
    for (size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text;
}

// One of two words as there are one or more cards.
const char* OneOrMore(size_t count, const char* one, const char* more) { return count == 1 ? one : more; }

std::vector<std::string> NamesOf(const TRegistryMove& move) {
    std::vector<std::string> names;
    for (const TCardMove& card : move.cards) names.push_back(card.name);
    return names;
}

// What failed, for the doctor: the stage and the file it stopped at.
std::string FailureOf(const std::string& stage, const std::exception& e) {
    // A field that is too long carries its own full explanation, which replaces the stage.
    if (const auto* field = dynamic_cast<const sys::ELongField*>(&e)) return field->reason;
    // Otherwise the path from the exception is added in brackets, unless the stage text already
    // contains it, so that a message doesn't name the same file twice.
    const std::string path = common::FaultPath(e);
    return path.empty() || stage.find(path) != std::string::npos ? stage : stage + " (" + path + ")";
}

// The end of the message of a step that failed: everything put back, or
// what is left for the next start.
std::string PutBackText(sys::TJournalledStep* step, bool ok, const char* asItWas) {
    // The step pointer may be null only when ok is true. The callers keep to this by computing ok
    // as "no step, or Undo succeeded", so the folder is asked for only when a step exists.
    if (ok) return asItWas;
    return "Вернуть всё на место не удалось; прежние файлы сохранены в папке " + ShownPath(step->Folder()) +
           ", программа вернёт их при следующем запуске.";
}

// Writes the registry files as after a step, each kept in the step first.
// Returns, per registry file, the damaged cards it left out.
std::vector<std::pair<std::string, std::vector<std::string>>> WriteRegistries(
    sys::TJournalledStep& step, const std::vector<std::string>& registries, const std::string& from,
    const std::vector<std::string>& leaving, std::string& stage) {
    std::vector<std::pair<std::string, std::vector<std::string>>> damaged;
    for (const std::string& registry : registries) {
        // The stage belongs to the caller and is set before each file is touched, so if anything
        // below throws, the caller's message names the registry file at which the work stopped.
        stage = "нельзя записать список карточек " + ShownPath(RegistryFile(registry));
        // The copy has to be taken before the rebuild overwrites the file; without it Undo would
        // have no earlier list to put back.
        step.KeepCopy(RegistryFile(registry));
        // The leaving names apply to the source registry alone. Folder numbers repeat between
        // registries: when card "2" leaves the patients, folder "2" of the archive is another card
        // and must stay in its list.
        std::vector<std::string> skipped =
            RebuildRegistry(registry, false, sys::AnsiSameText(registry, from) ? leaving : std::vector<std::string>{});
        // Damaged summaries don't fail the step. They are collected per registry so that the
        // window can warn about them once the move is over.
        if (!skipped.empty()) damaged.emplace_back(registry, std::move(skipped));
    }
    return damaged;
}

}  // namespace

// ---------------------------------------------------------------- the stages

TRegistryMove PlanRegistryMove(const std::string& from, const std::string& to, const sys::TStringList& lines,
                               const std::vector<int>& rows) {
    // Planning only reads. It checks the target, then turns each chosen row into a card with a
    // free target number or into a line of problems, so one bad row doesn't hold up the others. A
    // row outside the file is passed over without a note.
    TRegistryMove move{from, to, {}, {}, {}};
    std::set<int> taken = TakenNumbers(to);
    for (int row : rows) {
        if (row < 0 || row >= lines.Count()) continue;
        const sys::TStringList fields = IndexFields(lines[row]);
        const std::string folder = CardFolderOfLine(lines, row);
        // An empty name means that the line is too short or that its folder field isn't one plain
        // name. Joined to the registry path, such a value could point at the registry itself or
        // outside it. Rows count from 0, so the message adds 1.
        if (folder.empty()) {
            move.problems.push_back("строка " + sys::IntToStr(row + 1) + " списка " +
                                    ShownPath(RegistryFile(from)) + " не называет папку карточки");
            continue;
        }
        // A line too short to say whether its card is in work is left alone.
        if (fields.Count() <= pifActive) {
            move.problems.push_back("строка " + sys::IntToStr(row + 1) + " списка " +
                                    common::RootPath(RegistryFile(from)) + " повреждена (полей " +
                                    sys::IntToStr(fields.Count()) + " вместо " + sys::IntToStr(pifActive + 1) +
                                    "): карточка " + folder + " не перемещается");
            continue;
        }
        // The flag is read only after the length check above: pifActive is 6, so a line needs at
        // least 7 fields, and one with 5 is reported as "5 вместо 7".
        if (fields[pifActive] == "1") {
            move.problems.push_back(CardText(from, folder) + ": карточка в работе, она не перемещается");
            continue;
        }
        if (!sys::DirectoryExists(from + "\\" + folder)) {
            move.problems.push_back(CardText(from, folder) + ": папки нет");
            continue;
        }
        // Finds the lowest free number, filling gaps first. With 0, 1 and 3 taken, the first card
        // gets 2 and the next gets 4.
        int n = 0;
        while (taken.count(n) != 0) ++n;
        // The number is reserved at once because the folder itself appears only in CopyMovedCards;
        // otherwise every card of this plan would get the same number.
        taken.insert(n);
        move.cards.push_back({folder, sys::IntToStr(n), CardNameOfLine(lines, row)});
    }
    return move;
}

// Copies card by card and then narrows move.cards to those that arrived. A failed copy becomes a
// problem line instead of an exception, so callers that need the card to arrive must check
// move.cards afterwards. The step may be null, and then nothing is announced to a journal.
void CopyMovedCards(TRegistryMove& move, sys::TJournalledStep* step) {
    std::vector<TCardMove> copied;
    for (const TCardMove& card : move.cards) {
        const std::string target = move.to + "\\" + card.target;
        try {
            // The target number is free: the copy writes straight into a new folder.
            if (step) step->WillMake(target);
            sys::CopyTreeToNewFolder(move.from + "\\" + card.folder, target);
            copied.push_back(card);
        } catch (const std::exception&) {
            // The half-made folder must go before the registries are rebuilt, because the rebuild
            // lists whatever card folders it finds and could take the remains for a card.
            DeleteWholeTree(target);
            move.problems.push_back(CardText(move.from, card.folder) + ": не удалось скопировать в " +
                                    ShownPath(target) + ", карточка осталась на месте");
        }
    }
    // From here on, the cards left out of the source list and the folders removed are taken from
    // this shorter list, so a card that failed to copy keeps both its line and its folder.
    move.cards = copied;
}

// These are the folder names in the source, not the target numbers. Call it after CopyMovedCards,
// or cards whose copy failed would vanish from the source list while their folders stay.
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

// Runs a planned move as one journalled step: copy the cards, rewrite the registry files, name the
// old folders for removal, finish. The order matters, since the target's rebuild can list a card
// only once its copy is there. A failed copy of one card is left in move.problems; any other
// failure undoes the step and is thrown on with those problems added.
void MoveCards(TRegistryMove& move, const std::vector<std::string>& registries, bool keepSources) {
    // Taken before copying shortens move.cards, so the journal's texts name every planned card.
    const std::vector<std::string> names = NamesOf(move);
    const size_t n = names.size();
    const TRegistryWords from = WordsOf(move.from), to = WordsOf(move.to);
    const std::string cards = CardsText(names);
    sys::TSyncGroup once;  // the copies and the registry files reach the disk together, before the step is done
    std::optional<sys::TJournalledStep> step;
    std::string stage = "нельзя начать журнал перемещения карточек";
    try {
        // The step receives its wording up front: what was interrupted, the outcome if everything
        // is put back, and the outcome if the move is completed. Each is built for one card or
        // several.
        step.emplace("Работа программы была прервана, когда " + cards + " " +
                         OneOrMore(n, "переносилась ", "переносились ") + from.from + " " + to.to + ".",
                     std::string(OneOrMore(n, "Карточка оставлена ", "Карточки оставлены ")) + from.in + ", " +
                         OneOrMore(n, "её копия ", "их копии ") + to.in + OneOrMore(n, " удалена.", " удалены."),
                     std::string("Перенос закончен: ") + OneOrMore(n, "карточка теперь ", "карточки теперь ") + to.in +
                         ".",
                     kRegistryStepKind);
        stage = "нельзя скопировать карточки " + to.to;
        CopyMovedCards(move, &*step);
        move.damaged = WriteRegistries(*step, registries, move.from, LeavingFolders(move), stage);
        stage = "нельзя закончить перемещение карточек";
        // The old folders are only named here and not deleted directly, so up to Done a failure
        // can still leave every card in its place. With keepSources nothing is named and the
        // source keeps its cards.
        if (!keepSources)
            for (const TCardMove& card : move.cards) step->RemoveWhenDone(move.from + "\\" + card.folder);
        step->Done();
    } catch (const std::exception& e) {
        // If the step could not even be created, the optional is empty and no card or list has
        // been touched yet, so this counts as everything being in place.
        const bool ok = !step || step->Undo();
        // The cards whose copies failed first are named too.
        throw sys::Exception("Карточки не перемещены: " + FailureOf(stage, e) + ". " +
                             PutBackText(step ? &*step : nullptr, ok, "Все карточки остались на своих местах.") +
                             Joined(move.problems));
    }
    if (keepSources) return;
    // The step is done by now and the cards are in the target, so a source folder that still
    // exists is reported as a leftover and doesn't undo the move.
    for (const TCardMove& card : move.cards)
        if (sys::DirectoryExists(move.from + "\\" + card.folder))
            move.problems.push_back(CardText(move.from, card.folder) + ": перенесена в " +
                                    CardText(move.to, card.target) + ", но старая папка удалена не вся");
}

// Works like a move without a target: the chosen folders are left out of the bin's list first and
// then named for removal when the step is done. Rows that name no folder are returned as problems
// and the rest go on; a failure of the step itself puts everything back and throws.
std::vector<std::string> DeleteRecycledCards(const sys::TStringList& lines, const std::vector<int>& rows) {
    const std::string bin = RecycleRegistry();
    std::vector<std::string> problems, folders, names;
    for (int row : rows) {
        if (row < 0 || row >= lines.Count()) continue;
        // A line without a plain folder name must never reach the bin itself.
        const std::string folder = CardFolderOfLine(lines, row);
        if (folder.empty()) {
            problems.push_back("строка " + sys::IntToStr(row + 1) + " не называет папку карточки");
            continue;
        }
        folders.push_back(folder);
        names.push_back(CardNameOfLine(lines, row));
    }
    const size_t n = names.size();
    sys::TSyncGroup once;
    std::optional<sys::TJournalledStep> step;
    std::string stage = "нельзя начать журнал удаления карточек";
    try {
        step.emplace("Работа программы была прервана, когда из корзины " + std::string(OneOrMore(n, "удалялась ", "удалялись ")) +
                         CardsText(names) + ".",
                     std::string(OneOrMore(n, "Карточка оставлена", "Карточки оставлены")) + " в корзине.",
                     std::string("Удаление закончено: ") + OneOrMore(n, "карточка удалена", "карточки удалены") +
                         " из корзины.",
                     kRegistryStepKind);
        // The bin is both the only registry written and the source, so all the chosen folders drop
        // out of its list while they are still on disk.
        WriteRegistries(*step, {bin}, bin, folders, stage);
        stage = "нельзя закончить удаление карточек";
        for (const std::string& folder : folders) step->RemoveWhenDone(bin + "\\" + folder);
        step->Done();
    } catch (const std::exception& e) {
        const bool ok = !step || step->Undo();
        throw sys::Exception("Карточки не удалены: " + FailureOf(stage, e) + ". " +
                             PutBackText(step ? &*step : nullptr, ok, "Все карточки остались в корзине."));
    }
    // Checked only after Done, when the folders should be gone; one that remains is reported to
    // the caller, although its line has already left the list.
    for (const std::string& folder : folders)
        if (sys::DirectoryExists(bin + "\\" + folder)) problems.push_back(CardText(bin, folder) + ": удалена не вся");
    return problems;
}

// ---------------------------------------------------------------- the main window's commands

void TForm1::InitRegistryMoves() {
    // The actions differ in source list, the two registries and whether the bin takes part; that
    // flag is true whenever the bin is either end, so that its list is rewritten too. The function
    // passed last reloads the lists and is called only after a successful move.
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
    // The action's own reload asks for the bin and the patients; the archive list is loaded here
    // in addition.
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
    // Deletion from the bin goes through a confirmation first, and an empty list doesn't ask at
    // all.
    ToolButton48.OnClick = [this] {
        if (CheckListBox8.Count() > 0) ConfirmDeletion(kDeleteRecycledCards);
    };

    // The first button of each pair ticks every row and the second inverts the ticks. For the
    // patients ActCheckPatient follows, so it runs with the new ticks already set.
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
    // An empty list on screen has no rows to match with the file, so the user is asked to open it
    // first.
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
    // The file is read again, and row i of the list on screen is taken to be line i of the file.
    // The loaders must therefore keep the list in the file's order, without leaving lines out, or
    // another card would be moved.
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    TRegistryMove move;
    try {
        // Planning throws when the target folder is missing or holds a foreign folder. Nothing has
        // been changed at that point, so it is enough to restore the view and pass the exception
        // on.
        move = PlanRegistryMove(from, to, lines, CheckedRows(list));
    } catch (const std::exception&) {
        ActNavigateIndex();
        throw;
    }

    // The registry files as after the move, the cards on their way out of
    // the source already left out; the old folders go only then. A registry
    // file that cannot be written (a damaged card summary in it) has the
    // copies go again and the files written put back, so every card stays
    // where it was, once.
    std::vector<std::string> registries{PatientRegistry(), ArchiveRegistry()};
    // The bin's file is rewritten only when the bin is one end of the move.
    if (recycleBin) registries.insert(registries.begin(), RecycleRegistry());
    try {
        MoveCards(move, registries, false);
    } catch (const std::exception&) {
        ActNavigateIndex();
        throw;
    }

    // The lists are reloaded before the warnings, so they already show the result while a message
    // is open.
    reload();
    for (const auto& [registry, skipped] : move.damaged) TellSkippedCards(registry, skipped);
    if (!move.problems.empty())
        ui::MessageDlg("Перемещены не все отмеченные карточки:" + Joined(move.problems), ui::mtWarning, ui::mbOK);
    ActNavigateIndex();
}

void TForm1::ActdeleterecicledExecute() {
    const std::string bin = RecycleRegistry();
    const std::string indexFile = RegistryFile(bin);
    // A missing list is an error here, whereas MoveChecked returns quietly in the same case.
    if (!sys::FileExists(indexFile)) throw sys::EFOpenError("Не найден файл " + ShownPath(indexFile));
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    std::vector<std::string> problems;
    try {
        problems = DeleteRecycledCards(lines, CheckedRows(CheckListBox8));
    } catch (const std::exception&) {
        // The bin is reloaded after a failure as well, so the screen follows what is on disk
        // before the error is passed on.
        ActLoadrecicled();
        throw;
    }
    ActLoadrecicled();
    if (!problems.empty()) ui::MessageDlg("Удалены не все отмеченные карточки:" + Joined(problems), ui::mtWarning, ui::mbOK);
}

void TForm1::ActNewIBExecute() {
    const std::string box = NewCardFolder();
    // A new card starts from the template alone: whatever the last new card
    // left must go first.
    if (sys::DirectoryExists(box) && !DeleteWholeTree(box))
        throw sys::EInOutError("Не удалось очистить папку " + ShownPath(box) + "; новая карта не начата");
    // The order is fixed: the emptied box is created again, the template is copied into it, and
    // ActSaveFileBox runs last, when the folder is filled.
    if (!sys::ForceDirectories(box)) throw sys::EFCreateError("Не удалось создать папку " + ShownPath(box));
    common::CopyFolderTree(NewCardTemplateFolder(), box);
    ActSaveFileBox();
}

void TForm1::ActBoxPatientExecute() {
    const std::string indexFile = RegistryFile(BoxRegistry());
    // A box without a list, without lines or without an existing card folder simply has nothing to
    // file, so the action ends without a message. Only the first line is used.
    if (!sys::FileExists(indexFile)) return;
    sys::TStringList lines;
    lines.LoadFromFile(indexFile);
    if (lines.Count() == 0) return;
    const std::string folder = CardFolderOfLine(lines, 0);
    if (folder.empty() || !sys::DirectoryExists(BoxRegistry() + "\\" + folder)) return;
    TRegistryMove move = PlanRegistryMove(BoxRegistry(), PatientRegistry(), lines, {0});
    // The box keeps its card until the next new card.
    MoveCards(move, {PatientRegistry(), ArchiveRegistry()}, true);
    // A single card was planned, so a problem here concerns that card, and it is raised as an
    // error instead of the warning a partly successful move gets.
    if (!move.problems.empty()) throw sys::EInOutError("Новая карта не внесена в список пациентов:" + Joined(move.problems));
    ActLoadPatient();
}

// Writes a new card and files it among the patients as one step, so that a failure at any point
// restores both the box and the lists. The write function fills the box; its list is read only
// afterwards, and the card then goes through the same planning and copying as a move. No source is
// named for removal, so the box keeps the card.
void TForm1::EnterNewCard(const std::string& name, const std::function<void()>& write) {
    const std::string box = BoxRegistry();
    sys::TSyncGroup once;  // the box, the copy and the registry files reach the disk together
    std::optional<sys::TJournalledStep> step;
    TRegistryMove move;
    std::string stage = "нельзя начать журнал новой карточки";
    try {
        step.emplace("Работа программы была прервана, когда вносилась новая карточка " + name + ".",
                     "Карточка не внесена: список пациентов и папка новой карты остались как были.",
                     "Внесение закончено: карточка в списке пациентов.", kRegistryStepKind);
        // The box as it was is kept aside, and the card written into a copy of it.
        stage = "нельзя записать новую карточку в папку " + ShownPath(NewCardFolder());
        const std::string kept = step->SetAside(NewCardFolder());
        sys::CopyTreeToNewFolder(kept, NewCardFolder());
        // Must come before write(), so that Undo returns the box's list as it was before the new
        // card.
        step->KeepCopy(RegistryFile(box));
        write();
        sys::TStringList lines;
        lines.LoadFromFile(RegistryFile(box));
        move = PlanRegistryMove(box, PatientRegistry(), lines, {0});
        stage = "нельзя скопировать карточку в список пациентов";
        CopyMovedCards(move, &*step);
        // Neither planning nor copying throws when it turns down a single card; both only leave
        // move.cards without it. The empty list is turned into an exception here so that the step
        // is undone, and move.problems supplies the reason in the message.
        if (move.cards.empty()) throw sys::EInOutError(stage);
        // The box is not among the registries rewritten, so there are no leaving folders to pass.
        move.damaged = WriteRegistries(*step, {PatientRegistry(), ArchiveRegistry()}, box, {}, stage);
        stage = "нельзя закончить внесение новой карточки";
        step->Done();
    } catch (const std::exception& e) {
        const bool ok = !step || step->Undo();
        throw sys::Exception("Новая карточка не внесена: " + FailureOf(stage, e) + ". " +
                             PutBackText(step ? &*step : nullptr, ok,
                                         "Список пациентов и папка новой карты остались как были.") +
                             Joined(move.problems));
    }
    ActLoadPatient();
    for (const auto& [registry, skipped] : move.damaged) TellSkippedCards(registry, skipped);
}

namespace {

// The card a doctor entered in the box that no registry lists (its move into
// the patients was refused or cut off): its name and number, "" when the box
// holds none or the card stands in a registry already. A card's summary is
// never rewritten, so its moved copy has the same registry fields.
std::string UnfiledBoxCard() {
    sys::TStringList summary;
    const std::string file = NewCardFolder() + "\\database.txt";
    if (!sys::FileExists(file)) return {};
    summary.LoadFromFile(file);
    namespace sm = common::summary;
    // A summary with fewer lines than the index needs is treated as no card, so nothing is asked
    // about it.
    if (summary.Count() < sm::kLineCount) return {};
    // The four values stand in the order in which a rebuild writes them to bpa.txt, so they can be
    // compared with fields 2 to 5 of a line as a whole.
    const std::vector<std::string> box = {summary[sm::kCreatedAgain], summary[sm::kCardNumber], summary[sm::kName],
                                          summary[sm::kCreated]};
    for (const std::string& registry : {PatientRegistry(), ArchiveRegistry(), RecycleRegistry()}) {
        sys::TStringList lines;
        if (!sys::FileExists(RegistryFile(registry))) continue;
        lines.LoadFromFile(RegistryFile(registry));
        for (const std::string& line : lines) {
            const sys::TStringList f = IndexFields(line);
            // Six fields are enough, as the active flag isn't compared. Position and folder are
            // left out too, because a filed card gets a new number: box folder 0 may be folder 14
            // among the patients.
            if (f.Count() > pifStartDate2 &&
                std::vector<std::string>{f[pifStartDate], f[pifCardNumber], f[pifName], f[pifStartDate2]} == box)
                return {};
        }
    }
    // Built in the same form as CardNameOfLine, so the doctor sees the card named as elsewhere.
    return summary[sm::kName] + "(карта № " + summary[sm::kCardNumber] + ")";
}

}  // namespace

void TForm1::NewCardClick() {
    // The box is emptied for the new card: one entered but never filed goes
    // only when the doctor agrees.
    if (const std::string card = UnfiledBoxCard(); !card.empty()) {
        // Any answer but Yes leaves before the box is touched, and the unfiled card stays there.
        if (ui::MessageDlg("Новая карточка " + card +
                               " не внесена в список пациентов, она есть только в папке " +
                               ShownPath(NewCardFolder()) + ". Удалить её и начать новую карточку?",
                           ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
            return;
    }
    Form2->Tag = 1;
    // The box is emptied and filled from the template first, so that it is ready before Form2
    // loads and opens.
    ActNew_IB.Execute();
    Form2->ActLoadMedcart_New.Execute();
    Form2->ShowModal();
}

}  // namespace wardbook
