/*
 * A container control whose caption, border style and colours are plain stored values. Each setter
 * keeps its value and calls update(), so the next paintEvent draws with it. A Design carries what
 * a window's design table gives the frame. apply sets only the fields present, then passes the
 * rest to applyCommon.
 */
#pragma once
// Frame: a container that clips its children, with an etched border and
// a caption set into its top edge (no border and no caption when its
// BorderStyle is 0).

#include "forms/control.h"

namespace forms {

class Frame : public Control
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)

public:
    // Each empty field keeps the member default below: BorderStyle 1 and the system button face
    // and text colours. This lets a design row name only what it changes.
    struct Design
    {
        std::optional<QString> caption{};
        std::optional<int> borderStyle{};
        std::optional<OleColor> backColor{};
        std::optional<OleColor> foreColor{};
        // What every control has.
        std::optional<FontSpec> font{};
        std::optional<int> tabIndex{};
        std::optional<QString> toolTip{};
        std::optional<bool> visible{};
        std::optional<bool> enabled{};
    };
    explicit Frame(QWidget *parent);
    void apply(const Design &design)
    {
        if (design.caption)
            setCaption(*design.caption);
        if (design.borderStyle)
            setBorderStyle(*design.borderStyle);
        if (design.backColor)
            setBackColor(*design.backColor);
        if (design.foreColor)
            setForeColor(*design.foreColor);
        // This runs after the frame's own properties, so font, tab index, tooltip, Visible and
        // Enabled are set last. An empty Design changes nothing.
        applyCommon(design);
    }
    QString Caption() const { return m_caption; }
    void setCaption(const QString &caption)
    {
        m_caption = caption;
        update();
    }
    int BorderStyle() const { return m_borderStyle; }
    // Any int is stored as given, with no check of its range.
    void setBorderStyle(int style)
    {
        m_borderStyle = style;
        update();
    }
    OleColor BackColor() const { return m_backColor; }
    void setBackColor(OleColor color)
    {
        m_backColor = color;
        update();
    }
    OleColor ForeColor() const { return m_foreColor; }
    void setForeColor(OleColor color)
    {
        m_foreColor = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    int m_borderStyle = 1;
    OleColor m_backColor = SystemColor::ButtonFace;
    OleColor m_foreColor = SystemColor::ButtonText;
};

} // namespace forms
