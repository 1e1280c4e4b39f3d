#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "core/draw_buffer.h"
#include "core/events.h"
#include "core/geometry.h"
#include "core/standard_commands.h"
#include "streams/stream.h"
#include "streams/streamable.h"
#include "views/command_set.h"
#include "views/view_flags.h"

class TGroup;
class TScreenBuffer;

// Where a view draws while the screen is being painted: the global position
// of its origin and the global rectangle writes may touch.
struct TPaintContext {
    TScreenBuffer* Screen = nullptr;
    TPoint Origin;
    TRect Clip;
};

// The base of everything on the screen: a rectangle that draws itself, takes
// events and lives in an owner group. A view is owned by its owner and
// destroyed by it; Owner is a plain back pointer.
class TView : public TStreamable {
public:
    explicit TView(const TRect& bounds);
    // Reads a view that Store wrote; a damaged one sets the stream's error
    // status and is dropped by TStream::Get.
    explicit TView(TStream& stream);
    virtual ~TView();
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    TGroup* Owner = nullptr;
    TPoint Origin;
    TPoint Size;
    TPoint Cursor;
    uint8_t GrowMode = 0;
    uint8_t DragMode = dmLimitLoY;
    uint16_t HelpCtx = hcNoContext;
    uint16_t State = sfVisible;
    uint16_t Options = 0;
    uint16_t EventMask = evMouseDown | evKeyDown | evCommand;

    // Geometry.
    // Computes the bounds this view takes when its owner grows by delta.
    virtual void CalcBounds(TRect& bounds, TPoint delta);
    // Moves and resizes the view to bounds (in owner coordinates).
    virtual void ChangeBounds(const TRect& bounds);
    // The smallest and largest size the view accepts.
    virtual void SizeLimits(TPoint& min, TPoint& max);
    TRect GetBounds() const;
    TRect GetExtent() const;
    // Moves and resizes the view within its size limits.
    void Locate(TRect bounds);
    void MoveTo(int x, int y);
    void GrowTo(int x, int y);
    void SetBounds(const TRect& bounds);

    // Drawing. Draw is called only while the screen is painted; the write
    // operations draw into the screen there, clipped to the view and its
    // owners, and do nothing at any other time.
    virtual void Draw();
    // Asks for the screen to be painted again.
    void DrawView();
    // Writes the w × h cells of buf, row by row (rows buf does not fill
    // completely are left out).
    void WriteBuf(int x, int y, int w, int h, std::span<const TCell> buf);
    // Writes the first w cells of buf into each of h rows.
    void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buf);
    // Writes str in palette entry color.
    void WriteStr(int x, int y, std::string_view str, uint8_t color);
    // Writes count copies of ch in palette entry color.
    void WriteChar(int x, int y, uint8_t ch, uint8_t color, int count);
    // Paints this view (and its subviews) within the given context.
    void PaintWithin(const TPaintContext& parent);

    // Colors: GetPalette gives this view's palette (entry i at index i - 1;
    // empty for none); GetColor maps one index in each byte through the
    // palettes of the owner chain to attributes.
    virtual std::string_view GetPalette() const;
    uint16_t GetColor(uint16_t color) const;
    uint8_t MapColor(uint8_t index) const;

    // The text cursor.
    void SetCursor(int x, int y);
    void ShowCursor();
    void HideCursor();
    void NormalCursor();
    void BlockCursor();

    // State and focus.
    virtual void SetState(uint16_t aState, bool enable);
    bool GetState(uint16_t aState) const { return (State & aState) == aState; }
    void Show();
    void Hide();
    // Makes this view the owner's current view (bringing it to the front if
    // it asks for that).
    void Select();
    // Selects this view and its owners, if the current views let the focus go.
    bool Focus();
    void MakeFirst();
    // Moves this view in its owner's z-order directly in front of target
    // (to the back when target is null).
    void PutInFrontOf(TView* target);
    // The view behind this one in its owner, or null.
    TView* NextView() const;
    // The view in front of this one in its owner, or null.
    TView* PrevView() const;
    // The innermost modal view.
    TView* TopView();

    // Events.
    virtual void HandleEvent(TEvent& event);
    virtual void GetEvent(TEvent& event);
    virtual void PutEvent(TEvent& event);
    void ClearEvent(TEvent& event);
    bool EventAvail();
    // Waits for a key-down event.
    void KeyEvent(TEvent& event);
    // Waits for a mouse event of mask or a release; false on the release.
    bool MouseEvent(TEvent& event, uint16_t mask);
    bool MouseInView(TPoint global) const;
    bool ContainsMouse(const TEvent& event) const;
    TPoint MakeGlobal(TPoint local) const;
    TPoint MakeLocal(TPoint global) const;
    // Moves or resizes the view with the mouse or the keyboard.
    void DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

    // Modal execution.
    virtual uint16_t Execute();
    virtual void EndModal(uint16_t command);
    virtual bool Valid(uint16_t command);

    virtual uint16_t GetHelpCtx();

    // Data exchange with a record of DataSize bytes.
    virtual size_t DataSize();
    virtual void GetData(void* rec);
    virtual void SetData(const void* rec);

    // Called once the view's group has been loaded or built completely.
    virtual void Awaken() {}

    // The enabled commands, shared by all views.
    static bool CommandEnabled(uint16_t command);
    static void EnableCommands(const TCommandSet& commands);
    static void DisableCommands(const TCommandSet& commands);
    static void EnableCommand(uint16_t command);
    static void DisableCommand(uint16_t command);
    static TCommandSet GetCommands();
    static void SetCommands(const TCommandSet& commands);
    // The commands enabled when a program starts: all but the window ones.
    static TCommandSet InitialCommands();
    // Set when the enabled commands change, until the program announces it.
    static bool CommandSetChanged;

    // The modal view set by TGroup::ExecView.
    static TView* TheTopView;

    // Writes the view's geometry, modes and flags (without the transient
    // focus states).
    void Store(TStream& stream) const override;
    const TStreamRec& StreamRec() const override { return Registration; }
    static const TStreamRec Registration;

protected:
    // Reads a reference to a view of the group being loaded; it is resolved
    // (or the stream marked damaged) once all of that group's subviews are
    // read, and p stays null until then.
    template <class T>
    void GetPeerViewPtr(TStream& stream, T*& p);
    // Writes a reference to p as a view of the group being stored (0 when p
    // is null or not in that group).
    static void PutPeerViewPtr(TStream& stream, const TView* p);

    // The paint context of the view being drawn.
    static const TPaintContext* Paint_;

private:
    // The part of a row of the view that a write may touch.
    struct TClippedRow {
        // The screen cells inside the clip (empty when none are).
        std::span<TCell> Cells;
        // How many cells at the left of the row the clip cut off.
        size_t Skipped = 0;
    };
    // The one clip every write (and the shadow) goes through: the screen
    // cells of row y from column x on (relative to the context's origin),
    // width cells wide, that lie inside the context's clip and the screen.
    // Empty without a context, that is outside a paint.
    static TClippedRow ClipRow(const TPaintContext* context, int x, int y, int width);
    void MoveGrow(TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize, uint8_t mode);
    void DrawShadow(const TPaintContext& parent) const;
};

// Records a peer reference of the group being loaded: assign receives the
// view at index (1-based) and says whether it is of the right class.
void AddPeerFixup(TStream& stream, uint16_t index, std::function<bool(TView*)> assign);

template <class T>
void TView::GetPeerViewPtr(TStream& stream, T*& p) {
    p = nullptr;
    uint16_t index = stream.ReadWord();
    if (index == 0 || stream.Status != stOk) return;
    AddPeerFixup(stream, index, [&p](TView* v) {
        p = dynamic_cast<T*>(v);
        return p != nullptr;
    });
}

// Lets a freshly loaded view Awaken, unless it is a subview of a group that
// is still being loaded (that group's Awaken reaches it).
void AwakenLoaded(TView* loaded, TStream& stream);

// The load function of a registered view class T: builds it with its stream
// constructor and, once the outermost loaded group is complete, lets it
// Awaken.
template <class T>
TStreamable* LoadView(TStream& stream) {
    T* view = new T(stream);
    AwakenLoaded(view, stream);
    return view;
}

// Sends an event to receiver and returns the view that answered it (by
// clearing it), or null.
TView* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);

// Removes a view from its owner and destroys it once the event being handled
// is done with, so a view may close itself from its own handler.
void DestroyView(TView* view);

// Shifts the shadow of windows and menus: the attribute their shadow cells
// take.
inline uint8_t ShadowAttr = 0x08;
// Shadow size: columns to the right, rows below.
inline TPoint ShadowSize{2, 1};
