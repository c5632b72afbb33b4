// Actions, action lists and image lists: non-visual components of a form.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/component.h"

namespace ui {

class TActionList;
class TImageList;

class TAction : public TComponent {
public:
    TAction(TComponent* owner, const char* name, const std::string& caption = {});
    TAction(TActionList& list, const char* name, const std::string& caption = {});
    ~TAction() override;

    TNotifyEvent OnExecute;
    // Runs OnExecute directly when the action is enabled; true when it ran.
    bool Execute();
    // The same as the user's press of a button bound to it: through the
    // dispatcher.
    bool UserExecute();

    // Shared with the controls bound to the action.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    bool Checked() const { return checked_; }
    void SetChecked(bool on);
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    std::string Hint;
    TActionList* ActionList() const { return list_; }

    // Controls that follow the action (tool buttons, buttons).
    void AddClient(TControl* control);
    void RemoveClient(TControl* control);

private:
    friend class TActionList;
    void Propagate();
    TActionList* list_ = nullptr;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    int imageIndex_ = -1;
    std::vector<TControl*> clients_;
};

class TActionList : public TComponent {
public:
    TActionList(TComponent* owner, const char* name) : TComponent(owner, name) {}
    ~TActionList() override;
    const std::vector<TAction*>& Actions() const { return actions_; }
    int ActionCount() const { return static_cast<int>(actions_.size()); }
    TImageList* Images = nullptr;

private:
    friend class TAction;
    std::vector<TAction*> actions_;
};

// Only what the programs use of an image list: how many pictures and their
// names (the host finds the pictures by name).
class TImageList : public TComponent {
public:
    TImageList(TComponent* owner, const char* name, int width = 16, int height = 16)
        : TComponent(owner, name), Width(width), Height(height) {}
    int Count() const { return static_cast<int>(images_.size()); }
    int Add(const std::string& image);
    // "" outside the list.
    std::string Image(int index) const;
    void Clear() { images_.clear(); }
    int Width;
    int Height;

private:
    std::vector<std::string> images_;
};

}  // namespace ui
