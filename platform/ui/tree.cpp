// The tree view: nodes owned by the tree, in display order depth first.
#include <algorithm>

#include "platform/text/text.h"
#include "platform/ui/forms.h"

namespace ui {

namespace {
// Keeps a tree of text nodes, with its selection and open branches, and plays the user's clicks on
// it. Each list of siblings owns its nodes: the roots belong to the node collection, the others to
// their parent. Insertions and deletions renumber the siblings, because stepping to a neighbour
// relies on the stored position. Whole-tree walks start at the first root and follow GetNext.
// Before nodes are destroyed the selection must be moved off them, since it is a bare pointer.
[[noreturn]] void IndexError(int index) {
    throw sys::EListError("List index out of bounds (" + std::to_string(index) + ")");
}
}  // namespace

// ---------------------------------------------------------------- TTreeNode

TTreeNode::TTreeNode(TTreeView* tree, TTreeNode* parent, std::string text)
    : tree_(tree), parent_(parent), text_(std::move(text)) {}

void TTreeNode::SetText(const std::string& text) {
    text_ = text;
    tree_->Changed();
}

int TTreeNode::Level() const {
    int level = 0;
    for (TTreeNode* p = parent_; p; p = p->parent_) ++level;
    return level;
}

// The stored position is right only while each change to a sibling list is followed by Renumber.
int TTreeNode::Index() const {
    return index_;
}

// A bad index throws here, while TTreeNodes::Item answers null.
TTreeNode* TTreeNode::Item(int index) const {
    if (index < 0 || index >= Count()) IndexError(index);
    return children_[index].get();
}

TTreeNode* TTreeNode::getFirstChild() const {
    return children_.empty() ? nullptr : children_.front().get();
}

TTreeNode* TTreeNode::GetLastChild() const {
    return children_.empty() ? nullptr : children_.back().get();
}

TTreeNode* TTreeNode::getNextSibling() const {
    const auto& siblings = parent_ ? parent_->children_ : tree_->items_.roots_;
    int i = Index();
    return i + 1 < static_cast<int>(siblings.size()) ? siblings[i + 1].get() : nullptr;
}

TTreeNode* TTreeNode::getPrevSibling() const {
    const auto& siblings = parent_ ? parent_->children_ : tree_->items_.roots_;
    int i = Index();
    return i > 0 ? siblings[i - 1].get() : nullptr;
}

// Goes to the first child, else to the next sibling of the nearest node upwards that has one,
// starting with itself. Closed branches are walked too. Null marks the end of the tree.
TTreeNode* TTreeNode::GetNext() const {
    if (!children_.empty()) return children_.front().get();
    for (const TTreeNode* n = this; n; n = n->parent_)
        if (TTreeNode* s = n->getNextSibling()) return s;
    return nullptr;
}

// Counts nodes from the first root, so the cost grows with the node's position.
int TTreeNode::AbsoluteIndex() const {
    int i = 0;
    for (TTreeNode* n = tree_->items_.GetFirstNode(); n; n = n->GetNext(), ++i)
        if (n == this) return i;
    return -1;
}

void TTreeNode::SetExpanded(bool on) {
    if (expanded_ == on) return;
    expanded_ = on;
    tree_->Changed();
}

// With recurse, Changed runs once for every node of the branch, the children before their parent.
void TTreeNode::Expand(bool recurse) {
    expanded_ = true;
    if (recurse)
        for (auto& c : children_) c->Expand(true);
    tree_->Changed();
}

void TTreeNode::Collapse(bool recurse) {
    expanded_ = false;
    if (recurse)
        for (auto& c : children_) c->Collapse(true);
    tree_->Changed();
}

bool TTreeNode::Selected() const {
    return tree_->selected_ == this;
}

// This destroys the node itself, so the caller must not touch it afterwards.
void TTreeNode::Delete() {
    tree_->items_.Delete(this);
}

void TTreeNode::DeleteChildren() {
    // Must come before clear: a selection anywhere below this node would otherwise point at a
    // destroyed node. A selection on this node itself stays.
    for (auto& c : children_) tree_->NodeRemoved(c.get());
    children_.clear();
    tree_->Changed();
}

// ---------------------------------------------------------------- TTreeNodes

int TTreeNodes::Count() const {
    int n = 0;
    for (TTreeNode* p = GetFirstNode(); p; p = p->GetNext()) ++n;
    return n;
}

TTreeNode* TTreeNodes::Item(int absoluteIndex) const {
    if (absoluteIndex < 0) return nullptr;
    int i = 0;
    for (TTreeNode* p = GetFirstNode(); p; p = p->GetNext(), ++i)
        if (i == absoluteIndex) return p;
    return nullptr;
}

TTreeNode* TTreeNodes::GetFirstNode() const {
    return roots_.empty() ? nullptr : roots_.front().get();
}

std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::SiblingsOf(TTreeNode* parent) {
    return parent ? parent->children_ : roots_;
}

// Positions are kept in the nodes, so walking a wide tree stays linear.
void TTreeNodes::Renumber(std::vector<std::unique_ptr<TTreeNode>>& siblings, size_t from) {
    // Nodes before from have not moved and keep their numbers.
    for (size_t i = from; i < siblings.size(); ++i) siblings[i]->index_ = static_cast<int>(i);
}

TTreeNode* TTreeNodes::InsertAt(TTreeNode* parent, int position, const std::string& text) {
    auto& siblings = SiblingsOf(parent);
    // Any position out of range means the end; Add and AddChild pass -1 for this.
    if (position < 0 || position > static_cast<int>(siblings.size()))
        position = static_cast<int>(siblings.size());
    auto node = std::unique_ptr<TTreeNode>(new TTreeNode(tree_, parent, text));
    // Taken before the move, which leaves node empty.
    TTreeNode* raw = node.get();
    siblings.insert(siblings.begin() + position, std::move(node));
    // Inserting at 1 among three siblings numbers the new node 1 and shifts the old 1 and 2 to 2
    // and 3.
    Renumber(siblings, static_cast<size_t>(position));
    tree_->Changed();
    return raw;
}

// The sibling only names the level: the node goes to the end of it, not next to the sibling. Null
// means the roots.
TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
    return InsertAt(sibling ? sibling->parent_ : nullptr, -1, text);
}

TTreeNode* TTreeNodes::AddFirst(TTreeNode* sibling, const std::string& text) {
    return InsertAt(sibling ? sibling->parent_ : nullptr, 0, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
    return InsertAt(parent, -1, text);
}

TTreeNode* TTreeNodes::AddChildFirst(TTreeNode* parent, const std::string& text) {
    return InsertAt(parent, 0, text);
}

// The new node takes the sibling's position and pushes it one down; without a sibling it becomes
// the last root.
TTreeNode* TTreeNodes::Insert(TTreeNode* sibling, const std::string& text) {
    if (!sibling) return InsertAt(nullptr, -1, text);
    return InsertAt(sibling->parent_, sibling->Index(), text);
}

void TTreeNodes::Delete(TTreeNode* node) {
    if (!node) return;
    // Needs the parent links intact, so it runs before the erase.
    tree_->NodeRemoved(node);
    auto& siblings = SiblingsOf(node->parent_);
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [node](const std::unique_ptr<TTreeNode>& p) { return p.get() == node; });
    // The erase destroys the node with its whole branch and returns the place it had. Removing 1
    // of four siblings renumbers the old 2 and 3 as 1 and 2.
    if (it != siblings.end()) Renumber(siblings, static_cast<size_t>(siblings.erase(it) - siblings.begin()));
    tree_->Changed();
}

void TTreeNodes::Clear() {
    tree_->selected_ = nullptr;
    roots_.clear();
    tree_->Changed();
}

// ---------------------------------------------------------------- TTreeView

TTreeView::TTreeView(ParentRef parent, const char* name, TAlign align, int size)
    : TWinControl(ControlKind::TreeView, parent, name, align, size), items_(this) {}

TTreeView::~TTreeView() = default;

// Climbs from the selection to its root, so the selection is dropped when it is the node or lies
// anywhere below it.
void TTreeView::NodeRemoved(TTreeNode* node) {
    for (TTreeNode* s = selected_; s; s = s->parent_)
        if (s == node) {
            selected_ = nullptr;
            return;
        }
}

// The node's own branch is not opened, only those above it. Null clears the selection.
void TTreeView::SetSelected(TTreeNode* node) {
    // Selecting a node opens the branches above it, as the tree did.
    if (node)
        for (TTreeNode* p = node->parent_; p; p = p->parent_) p->expanded_ = true;
    selected_ = node;
    Changed();
}

void TTreeView::FullCollapse() {
    // GetNext ignores the expanded state, so closing nodes during the walk does not cut it short.
    // Changed runs once, after the walk.
    for (TTreeNode* n = items_.GetFirstNode(); n; n = n->GetNext()) n->expanded_ = false;
    Changed();
}

void TTreeView::FullExpand() {
    for (TTreeNode* n = items_.GetFirstNode(); n; n = n->GetNext()) n->expanded_ = true;
    Changed();
}

// A left click selects and clicks before the mouse-up; other buttons leave the selection alone and
// raise only the mouse-up. A null node keeps the selection but still clicks. False means the tree
// was not reachable.
bool TTreeView::UserClickNode(TTreeNode* node, TMouseButton button) {
    if (!Reachable()) return false;
    if (button == mbLeft) {
        Dispatch([this, node] {
            if (node) SetSelected(node);
            Click();
        });
    }
    Dispatch([this, button] {
        if (OnMouseUp) OnMouseUp(button, 0, 0);
    });
    return true;
}

bool TTreeView::UserDblClickNode(TTreeNode* node) {
    if (!UserClickNode(node, mbLeft)) return false;
    Dispatch([this, node] {
        DblClick();
        // The tree's own answer to a double click: open or close the branch.
        // (The click may have rebuilt the tree: only a node still in it.)
        bool present = false;
        // Only addresses are compared, so a node that the handlers deleted is not read. The test
        // below must check present first for the same reason.
        for (TTreeNode* n = items_.GetFirstNode(); n && !present; n = n->GetNext()) present = n == node;
        // A handler that selected another node also stops the toggle.
        if (present && selected_ == node && node->HasChildren()) node->SetExpanded(!node->Expanded());
    });
    Dispatch([this] {
        if (OnMouseUp) OnMouseUp(mbLeft, 0, 0);
    });
    return true;
}

bool TTreeView::UserSelectNode(TTreeNode* node) {
    if (!Reachable()) return false;
    Dispatch([this, node] { SetSelected(node); });
    return true;
}

bool TTreeView::UserExpand(TTreeNode* node, bool expanded) {
    if (!Reachable() || !node) return false;
    Dispatch([this, node, expanded] {
        node->SetExpanded(expanded);
        // Runs even if the node was already open; closing a branch raises no event here.
        if (expanded && OnExpanded) OnExpanded(node);
    });
    return true;
}

// Matches one text per level, from the roots down. The first sibling with equal text is taken
// without going back: if two roots are "A" and only the second holds "B", the path "A", "B" gives
// null. An empty path gives null too.
TTreeNode* TTreeView::FindPath(const std::vector<std::string>& texts) const {
    const std::vector<std::unique_ptr<TTreeNode>>* level = &items_.roots_;
    TTreeNode* found = nullptr;
    for (const std::string& t : texts) {
        found = nullptr;
        for (const auto& n : *level)
            if (n->text_ == t) {
                found = n.get();
                break;
            }
        if (!found) return nullptr;
        level = &found->children_;
    }
    return found;
}

}  // namespace ui
