/*
 * Defers the loading of two standard icons, the extension arrows of horizontal and vertical tool
 * bars. For these the style returns an icon whose engine remembers only the base style, the icon
 * wanted and the widget; other requests go straight to the base style. The first drawing or size
 * query makes the engine fetch the real icon, which it keeps and forwards later queries to.
 */
#include "stile.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {

// The icon of the base style, asked for the first time it is drawn or measured.
class IconaDifferita : public QIconEngine
{
  public:
    IconaDifferita(QStyle *base, QStyle::StandardPixmap quale, const QWidget *widget)
        : m_base(base), m_quale(quale), m_widget(const_cast<QWidget *>(widget))
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icona().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icona().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icona().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icona().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icona().availableSizes(mode, state);
    }
    // Asking whether the icon is null also loads it, since only the real icon can tell.
    bool isNull() override { return icona().isNull(); }
    QString key() const override { return QStringLiteral("IconaDifferita"); }
    // The copy takes the loaded state along: cloned before the first use, it fetches the icon by
    // itself later.
    QIconEngine *clone() const override { return new IconaDifferita(*this); }

  private:
    // The flag is set before the fetch, so the base style is asked once even if it gives an empty
    // icon. If the style has been destroyed by then, the icon stays empty.
    const QIcon &icona()
    {
        if (!m_letta) {
            m_letta = true;
            if (QStyle *base = m_base.data())
                m_icona = base->standardIcon(m_quale, nullptr, m_widget.data());
        }
        return m_icona;
    }

    // Guarded pointers, because the style or the widget may be destroyed between the request and
    // the first drawing.
    QPointer<QStyle> m_base;
    QStyle::StandardPixmap m_quale;
    QPointer<QWidget> m_widget;
    bool m_letta = false;
    QIcon m_icona;
};

} // namespace

StileLessivo::StileLessivo(QStyle *base) : QProxyStyle(base) {}

bool StileLessivo::differita(StandardPixmap quale)
{
    return quale == SP_ToolBarHorizontalExtensionButton ||
           quale == SP_ToolBarVerticalExtensionButton;
}

QIcon StileLessivo::standardIcon(StandardPixmap quale, const QStyleOption *opzione,
                                 const QWidget *widget) const
{
    // An option may change the icon (its direction, its state): only the plain question is put
    // off, with the widget it was asked for.
    if (differita(quale) && !opzione)
        return QIcon(new IconaDifferita(baseStyle(), quale, widget));
    return QProxyStyle::standardIcon(quale, opzione, widget);
}
