// Actions and the controls bound to them; image lists.
#include <algorithm>

#include "platform/ui/forms.h"

namespace ui {

TAction::TAction(TComponent* owner, const char* name, const std::string& caption)
    : TComponent(owner, name), caption_(caption) {}

TAction::TAction(TActionList& list, const char* name, const std::string& caption)
    : TComponent(list.Owner() ? list.Owner() : &list, name), list_(&list), caption_(caption) {
    list.actions_.push_back(this);
}

TAction::~TAction() {
    for (TControl* c : clients_) {
        if (c->Kind() == ControlKind::ToolButton) static_cast<TToolButton*>(c)->action_ = nullptr;
        if (c->Kind() == ControlKind::Button) static_cast<TButton*>(c)->action_ = nullptr;
    }
    if (list_) {
        auto& v = list_->actions_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

bool TAction::Execute() {
    if (!enabled_) return false;
    if (OnExecute) OnExecute();
    return true;
}

bool TAction::UserExecute() {
    if (!enabled_) return false;
    Dispatch([this] { Execute(); });
    return true;
}

void TAction::AddClient(TControl* control) {
    if (std::find(clients_.begin(), clients_.end(), control) == clients_.end())
        clients_.push_back(control);
    Propagate();
}

void TAction::RemoveClient(TControl* control) {
    clients_.erase(std::remove(clients_.begin(), clients_.end(), control), clients_.end());
}

void TAction::Propagate() {
    for (TControl* c : clients_) {
        if (!caption_.empty()) c->SetCaption(caption_);
        c->SetEnabled(enabled_);
        c->SetVisible(visible_);
        if (c->Kind() == ControlKind::ToolButton && imageIndex_ >= 0)
            static_cast<TToolButton*>(c)->SetImageIndex(imageIndex_);
    }
}

void TAction::SetCaption(const std::string& caption) {
    caption_ = caption;
    Propagate();
}

void TAction::SetEnabled(bool on) {
    enabled_ = on;
    Propagate();
}

void TAction::SetVisible(bool on) {
    visible_ = on;
    Propagate();
}

void TAction::SetChecked(bool on) {
    checked_ = on;
}

void TAction::SetImageIndex(int index) {
    imageIndex_ = index;
    Propagate();
}

TActionList::~TActionList() {
    for (TAction* a : actions_) a->list_ = nullptr;
}

int TImageList::Add(const std::string& image) {
    images_.push_back(image);
    return Count() - 1;
}

std::string TImageList::Image(int index) const {
    if (index < 0 || index >= Count()) return {};
    return images_[index];
}

}  // namespace ui
