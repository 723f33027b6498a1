<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Nothing to copy: select a polygon in Select mode, or check Apply for all objects.</source>
        <translation>Nichts zu kopieren: Wählen Sie im Auswahlmodus ein Polygon, oder kreuzen Sie „Für alle Objekte“ an.</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no SVG drawing.</source>
        <translation>Nichts einzufügen: Die Zwischenablage enthält keine SVG-Zeichnung.</translation>
    </message>
    <message>
        <source>1 polygon</source>
        <translation>1 Polygon</translation>
    </message>
    <message>
        <source>%1 polygons</source>
        <translation>%1 Polygone</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Copied %1; Ctrl+V pastes.</source>
        <translation>%1 kopiert; Strg+V fügt ein.</translation>
    </message>
    <message>
        <source>the clipboard&apos;s drawing</source>
        <translation>die Zeichnung der Zwischenablage</translation>
    </message>
    <message>
        <source>Pasted %1, %2 pixels right and down of the same polygon already there.</source>
        <translation>%1 eingefügt, %2 Pixel rechts unterhalb des gleichen Polygons, das schon da ist.</translation>
    </message>
    <message>
        <source>Pasted %1.</source>
        <translation>%1 eingefügt.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The window system plugin to use (xcb, wayland, offscreen...).</source>
        <translation>Das Fenstersystem-Plugin (xcb, wayland, offscreen...).</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Wo nach Fenstersystem-Plugins gesucht wird.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>Das Plattform-Design.</translation>
    </message>
    <message>
        <source>An input or other plugin to load.</source>
        <translation>Ein Eingabe- oder anderes Plugin, das geladen wird.</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as 600x500+10+10.</source>
        <translation>Größe und Lage des Hauptfensters, etwa 600x500+10+10.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>Dasselbe wie -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>Der Titel des Hauptfensters.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>Dasselbe wie -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>The main window&apos;s icon.</source>
        <translation>Das Symbol des Hauptfensters.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon (X11).</source>
        <translation>Dasselbe wie -qwindowicon (X11).</translation>
    </message>
    <message>
        <source>The X display to use, as :0 (instead of $DISPLAY).</source>
        <translation>Das X-Display, etwa :0 (statt $DISPLAY).</translation>
    </message>
    <message>
        <source>The application&apos;s name for the X window system.</source>
        <translation>Der Name des Programms für das X-Fenstersystem.</translation>
    </message>
    <message>
        <source>The X visual to use.</source>
        <translation>Das X-Visual.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>Die Sitzung, die wiederhergestellt wird.</translation>
    </message>
    <message>
        <source>The widget style, as Fusion.</source>
        <translation>Der Widget-Stil, etwa Fusion.</translation>
    </message>
    <message>
        <source>A style sheet to apply to every window.</source>
        <translation>Ein Stylesheet für jedes Fenster.</translation>
    </message>
    <message>
        <source>Settings of the QML debugger.</source>
        <translation>Einstellungen des QML-Debuggers.</translation>
    </message>
    <message>
        <source>The font engine to use (Windows).</source>
        <translation>Die Schrift-Engine (Windows).</translation>
    </message>
    <message>
        <source>The kind of file dialogs to use (Windows).</source>
        <translation>Die Art der Dateidialoge (Windows).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Ordnet die Fenster von rechts nach links an.</translation>
    </message>
    <message>
        <source>Reports the widgets left undestroyed at the end.</source>
        <translation>Meldet am Ende die nicht zerstörten Widgets.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Belegt nie Maus oder Tastatur exklusiv.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Belegt Maus und Tastatur auch unter einem Debugger.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously, for debugging.</source>
        <translation>Spricht synchron mit dem X-Server, zur Fehlersuche.</translation>
    </message>
    <message>
        <source>Loads the testability plugin.</source>
        <translation>Lädt das Testability-Plugin.</translation>
    </message>
    <message>
        <source>Draw polygons and fill them by the scan-line method.</source>
        <translation>Polygone zeichnen und mit dem Scanlinien-Verfahren füllen.</translation>
    </message>
    <message>
        <source>An SVG drawing to open.</source>
        <translation>Eine SVG-Zeichnung, die geöffnet wird.</translation>
    </message>
    <message>
        <source>To open a file whose name begins with -, write ./-%1 or put -- before it.
</source>
        <translation>Um eine Datei zu öffnen, deren Name mit - beginnt, schreiben Sie ./-%1 oder setzen Sie -- davor.
</translation>
    </message>
    <message>
        <source>%1 --help lists the options.
</source>
        <translation>%1 --help listet die Optionen auf.
</translation>
    </message>
    <message>
        <source>%1: one file at a time, not %2
</source>
        <translation>%1: eine Datei auf einmal, nicht %2
</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[Datei]</translation>
    </message>
</context>
<context>
    <name>Dispatch</name>
    <message>
        <source>An unknown error stopped the last action.</source>
        <translation>Ein unbekannter Fehler hat die letzte Aktion abgebrochen.</translation>
    </message>
</context>
<context>
    <name>DrawingEditor</name>
    <message>
        <source>No room for another point: all %1 records are in use. Right click to close the polygon, or press New to start again.</source>
        <translation>Kein Platz für eine weitere Ecke: Alle %1 Datensätze sind belegt. Rechtsklick schließt das Polygon, Neu beginnt von vorn.</translation>
    </message>
    <message>
        <source>No room for a new polygon: it needs %1 of the %2 records. Press New to start again.</source>
        <translation>Kein Platz für ein neues Polygon: Es braucht %1 der %2 Datensätze. Neu beginnt von vorn.</translation>
    </message>
    <message>
        <source>No room for a new polygon: %1 polygons is the most. Press New to start again.</source>
        <translation>Kein Platz für ein neues Polygon: %1 Polygone sind das Höchste. Neu beginnt von vorn.</translation>
    </message>
    <message>
        <source>This polygon has %1 vertices, the most it can have. Right click to close it.</source>
        <translation>Dieses Polygon hat %1 Ecken, mehr kann es nicht haben. Rechtsklick schließt es.</translation>
    </message>
    <message>
        <source>Nothing to delete: there is no polygon yet.</source>
        <translation>Nichts zu entfernen: Es gibt noch kein Polygon.</translation>
    </message>
    <message>
        <source>The arrow keys move the vertex dragged last: drag a vertex in Select mode first.</source>
        <translation>Die Pfeiltasten verschieben die zuletzt gezogene Ecke: Ziehen Sie zuerst im Auswahlmodus eine Ecke.</translation>
    </message>
    <message>
        <source>Painted with %1, as an experiment; Erase takes it away.</source>
        <translation>Mit %1 gemalt, als Versuch; Leeren nimmt es wieder weg.</translation>
    </message>
    <message>
        <source>Painted with %1, as an experiment: no row has a run to paint.</source>
        <translation>Mit %1 gemalt, als Versuch: Keine Zeile hat einen Abschnitt zum Malen.</translation>
    </message>
    <message>
        <source>Polygon %1 deleted; Ctrl+Z brings it back</source>
        <translation>Polygon %1 entfernt; Strg+Z holt es zurück</translation>
    </message>
    <message>
        <source>No room to paste: %1 polygons and the %2 drawn are more than %3.</source>
        <translation>Kein Platz zum Einfügen: %1 Polygone und die %2 gezeichneten sind mehr als %3.</translation>
    </message>
    <message>
        <source>No room to paste: %1 records and the %2 in use are more than %3.</source>
        <translation>Kein Platz zum Einfügen: %1 Datensätze und die %2 belegten sind mehr als %3.</translation>
    </message>
</context>
<context>
    <name>DrawingKeeper</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>its lock cannot be made in %1</source>
        <translation>ihre Sperre kann in %1 nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Export picture…</source>
        <translation>Bild exportieren…</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: the arrow keys move the vertex picked up, Space puts it down.</source>
        <translation>Cursor bei x= %1, y= %2: Die Pfeiltasten verschieben die aufgenommene Ecke, Leertaste setzt sie ab.</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: Space selects there, or picks up the vertex under the cursor.</source>
        <translation>Cursor bei x= %1, y= %2: Leertaste wählt dort aus oder nimmt die Ecke unter dem Cursor auf.</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: Space adds a point, Shift+Enter closes, Backspace and Esc take points back.</source>
        <translation>Cursor bei x= %1, y= %2: Leertaste setzt eine Ecke, Umschalt+Eingabe schließt, Rücktaste/Esc nimmt zurück.</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: Space adds a point, Shift+Enter closes the polygon.</source>
        <translation>Cursor bei x= %1, y= %2: Leertaste setzt eine Ecke, Umschalt+Eingabe schließt das Polygon.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened or saved here.</source>
        <translation>%1 wurde auf dem Datenträger geändert, seit es hier geöffnet oder gespeichert wurde.</translation>
    </message>
    <message>
        <source>Overwrite replaces what the file holds now with this drawing; Save as… keeps both.</source>
        <translation>Überschreiben ersetzt den jetzigen Inhalt der Datei durch diese Zeichnung; Speichern unter… behält beide.</translation>
    </message>
    <message>
        <source>Brought back the drawing from the last session. It is in no file yet: Ctrl+S saves it.</source>
        <translation>Die Zeichnung der letzten Sitzung ist wieder da. Sie ist noch in keiner Datei: Strg+S speichert sie.</translation>
    </message>
    <message>
        <source>Brought back the drawing from the last session, with its changes to %1 not saved yet.</source>
        <translation>Die Zeichnung der letzten Sitzung ist wieder da, mit noch nicht gespeicherten Änderungen an %1.</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Changes that are not saved are lost.</source>
        <translation>Nicht gespeicherte Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>Open drawing</source>
        <translation>Zeichnung öffnen</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Zeichnung speichern</translation>
    </message>
    <message>
        <source>Save drawing — saving over %1 would lose %2</source>
        <translation>Zeichnung speichern — beim Überschreiben von %1 ginge verloren: %2</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>Über&amp;schreiben</translation>
    </message>
    <message>
        <source>so many fills would make the file larger than 16 MiB, more than can be opened; Erase starts the fills afresh</source>
        <translation>so viele Füllungen machten die Datei größer als 16 MiB, mehr als sich öffnen lässt; Leeren beginnt die Füllungen von vorn</translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation>Nicht gespeichert: %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lektionen</translation>
    </message>
</context>
<context>
    <name>FillNotice</name>
    <message>
        <source>Nothing to fill: there is no polygon yet.</source>
        <translation>Nichts zu füllen: Es gibt noch kein Polygon.</translation>
    </message>
    <message>
        <source>Nothing to fill: this polygon has only %1 vertex; it takes 3 to enclose an area.</source>
        <translation>Nichts zu füllen: Dieses Polygon hat nur %1 Ecke; erst 3 umschließen eine Fläche.</translation>
    </message>
    <message>
        <source>Nothing to fill: this polygon has only %1 vertices; it takes 3 to enclose an area.</source>
        <translation>Nichts zu füllen: Dieses Polygon hat nur %1 Ecken; erst 3 umschließen eine Fläche.</translation>
    </message>
    <message>
        <source>Nothing to fill: the points of this polygon lie on one line.</source>
        <translation>Nichts zu füllen: Die Ecken dieses Polygons liegen auf einer Geraden.</translation>
    </message>
    <message>
        <source>Nothing to fill: this polygon is too flat, no row lies between its top and bottom.</source>
        <translation>Nichts zu füllen: Dieses Polygon ist zu flach, keine Zeile liegt zwischen seiner Ober- und Unterkante.</translation>
    </message>
    <message>
        <source>Nothing filled: this polygon is too narrow, no row inside it has a pixel between its crossings.</source>
        <translation>Nichts gefüllt: Dieses Polygon ist zu schmal, keine Zeile darin hat ein Pixel zwischen ihren Kreuzungspunkten.</translation>
    </message>
    <message>
        <source>fewer than 3 vertices</source>
        <translation>weniger als 3 Ecken</translation>
    </message>
    <message>
        <source>points on one line</source>
        <translation>Ecken auf einer Geraden</translation>
    </message>
    <message>
        <source>too flat</source>
        <translation>zu flach</translation>
    </message>
    <message>
        <source>too narrow</source>
        <translation>zu schmal</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 polygons not filled: %3.</source>
        <translation>%1 von %2 Polygonen nicht gefüllt: %3.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;What&apos;s This?</source>
        <translation>&amp;Was ist das?</translation>
    </message>
    <message>
        <source>The drawing area. In Polygon mode each left click adds a vertex and a right click closes the polygon; in Select mode a click selects a polygon, and a vertex can be dragged. The zoom and the grid change only how it is shown.</source>
        <translation>Die Zeichenfläche. Im Polygon-Modus fügt jeder Linksklick eine Ecke hinzu, ein Rechtsklick schließt das Polygon; im Auswahlmodus wählt ein Klick ein Polygon aus, und eine Ecke lässt sich ziehen. Zoom und Raster ändern nur die Anzeige.</translation>
    </message>
    <message>
        <source>New clears the drawing: the polygons, their fills and the lesson. Ctrl+Z brings them back.</source>
        <translation>Neu leert die Zeichnung: die Polygone, ihre Füllungen und die Lektion. Strg+Z holt sie zurück.</translation>
    </message>
    <message>
        <source>Polygon mode: left clicks add vertices to the polygon being entered, and a right click closes it.</source>
        <translation>Polygon-Modus: Linksklicks fügen dem entstehenden Polygon Ecken hinzu, ein Rechtsklick schließt es.</translation>
    </message>
    <message>
        <source>Select mode: a click inside a polygon&apos;s bounding box selects it, outlined in red. Drag a vertex to move it, nudge it with the arrow keys; Delete removes the selected polygon.</source>
        <translation>Auswahlmodus: Ein Klick in das umschreibende Rechteck eines Polygons wählt es aus, rot umrandet. Zieh eine Ecke, um sie zu verschieben, oder schieb sie mit den Pfeiltasten; Entf löscht das ausgewählte Polygon.</translation>
    </message>
    <message>
        <source>Fill fills the selected polygon in the fill colour, row by row: the edge list, the crossings of each row sorted, the runs between pairs of crossings. With Apply for all objects it fills every polygon.</source>
        <translation>Füllen füllt das ausgewählte Polygon in der Füllfarbe, Zeile für Zeile: die Kantenliste, die sortierten Kreuzungspunkte jeder Zeile, die Läufe zwischen Paaren von Kreuzungspunkten. Mit „Für alle Objekte“ füllt es jedes Polygon.</translation>
    </message>
    <message>
        <source>Erase removes the fills and leaves the bare outlines.</source>
        <translation>Leeren entfernt die Füllungen und lässt nur die Umrisse stehen.</translation>
    </message>
    <message>
        <source>Opens the scan view, which shows how the last Fill worked, row by row: the edge list, each row&apos;s crossings and runs, exercises and the comparison of rules.</source>
        <translation>Öffnet die Scanlinien-Ansicht, die zeigt, wie das letzte Füllen gearbeitet hat, Zeile für Zeile: die Kantenliste, Kreuzungspunkte und Läufe jeder Zeile, Übungen und der Vergleich der Regeln.</translation>
    </message>
    <message>
        <source>A menu: open a drawing (an SVG file), save it under another name, open a drawing used lately, or one of the lessons.</source>
        <translation>Ein Menü: eine Zeichnung (eine SVG-Datei) öffnen, unter anderem Namen speichern, eine zuletzt benutzte Zeichnung oder eine der Lektionen öffnen.</translation>
    </message>
    <message>
        <source>Saves the drawing to its SVG file, or asks for a name when it has none.</source>
        <translation>Speichert die Zeichnung in ihre SVG-Datei oder fragt nach einem Namen, wenn sie noch keinen hat.</translation>
    </message>
    <message>
        <source>Apply for all objects: ticked, Fill fills every polygon, not only the selected one.</source>
        <translation>Für alle Objekte: Angekreuzt füllt Füllen jedes Polygon, nicht nur das ausgewählte.</translation>
    </message>
    <message>
        <source>The fill colour. Click it to choose another in the colour dialog.</source>
        <translation>Die Füllfarbe. Klick darauf, um im Farbdialog eine andere zu wählen.</translation>
    </message>
    <message>
        <source>The strip says what the last action refused or changed, and a lesson&apos;s note. Click it for the last 100 messages; right-click it for the zoom, full screen and help.</source>
        <translation>Die Leiste sagt, was die letzte Aktion abgelehnt oder geändert hat, und zeigt die Notiz einer Lektion. Klick darauf für die letzten 100 Meldungen, Rechtsklick für Zoom, Vollbild und Hilfe.</translation>
    </message>
    <message>
        <source>The column (x) of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>Die Spalte (x) des Mauszeigers oder des Tastaturcursors auf der Zeichenfläche.</translation>
    </message>
    <message>
        <source>The row (y) of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>Die Zeile (y) des Mauszeigers oder des Tastaturcursors auf der Zeichenfläche.</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <source>Key: Space, once Tab has reached it.</source>
        <translation>Taste: Leertaste, sobald Tab es erreicht hat.</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Zeichenfläche</translation>
    </message>
    <message>
        <source>Draw polygons here. With the keyboard: the arrow keys move the cursor (with Shift, ten pixels), Space or Enter adds a point, Shift+Enter closes the polygon. In Select mode Space selects the polygon there, or picks up the vertex under the cursor, which the arrow keys then move until Space puts it down.</source>
        <translation>Hier zeichnen Sie Polygone. Mit der Tastatur: Die Pfeiltasten bewegen den Cursor (mit Umschalt zehn Pixel), Leertaste oder Eingabe setzt eine Ecke, Umschalt+Eingabe schließt das Polygon. Im Auswahlmodus wählt die Leertaste das Polygon dort aus oder nimmt die Ecke unter dem Cursor auf, die die Pfeiltasten dann bewegen, bis die Leertaste sie absetzt.</translation>
    </message>
    <message>
        <source>Keys: the arrows, Space, Enter, Shift+Enter; Backspace and Esc take points back.</source>
        <translation>Tasten: die Pfeile, Leertaste, Eingabe, Umschalt+Eingabe; Rücktaste und Esc nehmen Ecken zurück.</translation>
    </message>
    <message>
        <source>Clears the drawing.</source>
        <translation>Löscht die Zeichnung.</translation>
    </message>
    <message>
        <source>Left clicks add points: draws polygons.</source>
        <translation>Linksklicks setzen Ecken: zeichnet Polygone.</translation>
    </message>
    <message>
        <source>Left clicks select a polygon, or grab a vertex to move it; Delete deletes the selected polygon.</source>
        <translation>Linksklicks wählen ein Polygon aus oder fassen eine Ecke, um sie zu verschieben; Entf entfernt das ausgewählte Polygon.</translation>
    </message>
    <message>
        <source>Fills the selected polygon in the fill colour, or every polygon with Apply for all objects.</source>
        <translation>Füllt das ausgewählte Polygon mit der Füllfarbe, oder mit „Für alle Objekte“ jedes Polygon.</translation>
    </message>
    <message>
        <source>Removes the fills and leaves the outlines.</source>
        <translation>Entfernt die Füllungen und lässt die Umrisse stehen.</translation>
    </message>
    <message>
        <source>Opens the scan view, which shows how the last Fill worked.</source>
        <translation>Öffnet die Scanlinien-Ansicht, die zeigt, wie das letzte Füllen gearbeitet hat.</translation>
    </message>
    <message>
        <source>Opens a drawing or a lesson, or saves the drawing under another name.</source>
        <translation>Öffnet eine Zeichnung oder eine Lektion, oder speichert die Zeichnung unter anderem Namen.</translation>
    </message>
    <message>
        <source>Keys: Ctrl+O opens a file, Ctrl+Shift+S saves as; Space opens this menu.</source>
        <translation>Tasten: Strg+O öffnet eine Datei, Strg+Umschalt+S speichert unter; Leertaste öffnet dieses Menü.</translation>
    </message>
    <message>
        <source>Saves the drawing to its file.</source>
        <translation>Speichert die Zeichnung in ihre Datei.</translation>
    </message>
    <message>
        <source>Key: Ctrl+S, or Space once Tab has reached it.</source>
        <translation>Taste: Strg+S, oder Leertaste, sobald Tab es erreicht hat.</translation>
    </message>
    <message>
        <source>Apply for all objects</source>
        <translation>Auf alle Objekte anwenden</translation>
    </message>
    <message>
        <source>Fill fills every polygon, not only the selected one.</source>
        <translation>Füllen füllt jedes Polygon, nicht nur das ausgewählte.</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>The fill colour: opens the colour dialog to choose another.</source>
        <translation>Die Füllfarbe: öffnet den Farbdialog, um eine andere zu wählen.</translation>
    </message>
    <message>
        <source>Key: Space or Enter, once Tab has reached it.</source>
        <translation>Taste: Leertaste oder Eingabe, sobald Tab es erreicht hat.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>What the last action refused or changed, and what the keys do; opens the last 100 messages.</source>
        <translation>Was die letzte Aktion abgelehnt oder geändert hat, und was die Tasten tun; öffnet die letzten 100 Meldungen.</translation>
    </message>
    <message>
        <source>Pointer x</source>
        <translation>Zeiger x</translation>
    </message>
    <message>
        <source>The column of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>Die Spalte des Zeigers oder des Tastatur-Cursors auf der Zeichenfläche.</translation>
    </message>
    <message>
        <source>Pointer y</source>
        <translation>Zeiger y</translation>
    </message>
    <message>
        <source>The row of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>Die Zeile des Zeigers oder des Tastatur-Cursors auf der Zeichenfläche.</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>Fillora messages</source>
        <translation>Fillora-Meldungen</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Type a point as x, y: two whole numbers, such as 120, 45.</source>
        <translation>Geben Sie einen Punkt als x, y ein: zwei ganze Zahlen, etwa 120, 45.</translation>
    </message>
    <message>
        <source>Enter adds the point, Shift+Enter adds it and closes the polygon, Esc closes this entry</source>
        <translation>Eingabe setzt den Punkt, Umschalt+Eingabe setzt ihn und schließt das Polygon, Esc schließt dieses Feld</translation>
    </message>
    <message>
        <source>Typing a point: x, y and Enter adds it, Shift+Enter adds it and closes the polygon.</source>
        <translation>Punkt eintippen: x, y und Eingabe setzt ihn, Umschalt+Eingabe setzt ihn und schließt das Polygon.</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>its folder is read-only, and no copy of the old file could be kept while it is written in place: %1</source>
        <translation>ihr Ordner ist schreibgeschützt, und keine Kopie der alten Datei ließ sich aufbewahren, während sie an Ort und Stelle geschrieben wird: %1</translation>
    </message>
    <message>
        <source>; the file as it was is kept in %1</source>
        <translation>; die Datei, wie sie war, liegt in %1</translation>
    </message>
    <message>
        <source>Saved %1 in place: its folder is read-only.</source>
        <translation>%1 an Ort und Stelle gespeichert: Ihr Ordner ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>SessionKeeping</name>
    <message>
        <source>The drawing cannot be kept for the next start: %1.</source>
        <translation>Die Zeichnung kann nicht für den nächsten Start aufbewahrt werden: %1.</translation>
    </message>
</context>
<context>
    <name>StatusStrip</name>
    <message>
        <source>Click for the last 100 messages. Key: Space or Enter, once Tab has reached the strip.</source>
        <translation>Klicken zeigt die letzten 100 Meldungen. Taste: Leertaste oder Eingabe, sobald Tab die Leiste erreicht hat.</translation>
    </message>
</context>
<context>
    <name>StepName</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Ecke</translation>
    </message>
    <message>
        <source>Close polygon</source>
        <translation>Polygon schließen</translation>
    </message>
    <message>
        <source>Select polygon</source>
        <translation>Polygon auswählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Drag vertex</source>
        <translation>Ecke ziehen</translation>
    </message>
    <message>
        <source>Nudge vertex</source>
        <translation>Ecke verschieben</translation>
    </message>
    <message>
        <source>Delete polygon</source>
        <translation>Polygon entfernen</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Ecke zurücknehmen</translation>
    </message>
    <message>
        <source>Remove points</source>
        <translation>Ecken zurücknehmen</translation>
    </message>
    <message>
        <source>Paint with this rule</source>
        <translation>Mit dieser Regel malen</translation>
    </message>
    <message>
        <source>Bring back the last session&apos;s drawing</source>
        <translation>Zeichnung der letzten Sitzung zurückholen</translation>
    </message>
    <message>
        <source>Type vertex</source>
        <translation>Ecke eintippen</translation>
    </message>
    <message>
        <source>Insert vertex</source>
        <translation>Ecke einfügen</translation>
    </message>
    <message>
        <source>Remove vertex</source>
        <translation>Ecke entfernen</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
</context>
<context>
    <name>StepRecorder</name>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nichts zu wiederholen.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nichts rückgängig zu machen.</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
</context>
<context>
    <name>SvgMessage</name>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>Not opened: %1: %2</source>
        <translation>Nicht geöffnet: %1: %2</translation>
    </message>
    <message>
        <source>Not opened: %1: %2.</source>
        <translation>Nicht geöffnet: %1: %2.</translation>
    </message>
    <message>
        <source>%1 pixel</source>
        <translation>%1 Pixel</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 Pixel</translation>
    </message>
    <message>
        <source>%1 curved shape drawn with straight edges, within %2</source>
        <translation>%1 gekrümmte Form mit geraden Kanten gezeichnet, auf %2 genau</translation>
    </message>
    <message>
        <source>%1 curved shapes drawn with straight edges, within %2</source>
        <translation>%1 gekrümmte Formen mit geraden Kanten gezeichnet, auf %2 genau</translation>
    </message>
    <message>
        <source>%1 shape simplified to at most 50 points, within %2</source>
        <translation>%1 Form auf höchstens 50 Ecken vereinfacht, auf %2 genau</translation>
    </message>
    <message>
        <source>%1 shapes simplified to at most 50 points, within %2</source>
        <translation>%1 Formen auf höchstens 50 Ecken vereinfacht, auf %2 genau</translation>
    </message>
    <message>
        <source>%1 shape cut at the edge of the page</source>
        <translation>%1 Form am Seitenrand abgeschnitten</translation>
    </message>
    <message>
        <source>%1 shapes cut at the edge of the page</source>
        <translation>%1 Formen am Seitenrand abgeschnitten</translation>
    </message>
    <message>
        <source>%1 shape without a fill painted black, as a browser paints them</source>
        <translation>%1 Form ohne Füllung schwarz gemalt, wie ein Browser sie malt</translation>
    </message>
    <message>
        <source>%1 shapes without a fill painted black, as a browser paints them</source>
        <translation>%1 Formen ohne Füllung schwarz gemalt, wie ein Browser sie malt</translation>
    </message>
    <message>
        <source>only the first %1 of %2 polygons drawn (%3)</source>
        <translation>nur die ersten %1 von %2 Polygonen gezeichnet (%3)</translation>
    </message>
    <message>
        <source>a drawing holds at most 500 points and polygons</source>
        <translation>eine Zeichnung fasst höchstens 500 Ecken und Polygone</translation>
    </message>
    <message>
        <source>a drawing holds at most 100 polygons</source>
        <translation>eine Zeichnung fasst höchstens 100 Polygone</translation>
    </message>
    <message>
        <source>%1 shape wholly off the page left out</source>
        <translation>%1 Form ganz außerhalb der Seite weggelassen</translation>
    </message>
    <message>
        <source>%1 shapes wholly off the page left out</source>
        <translation>%1 Formen ganz außerhalb der Seite weggelassen</translation>
    </message>
    <message>
        <source>%1 shape smaller than a pixel left out</source>
        <translation>%1 Form kleiner als ein Pixel weggelassen</translation>
    </message>
    <message>
        <source>%1 shapes smaller than a pixel left out</source>
        <translation>%1 Formen kleiner als ein Pixel weggelassen</translation>
    </message>
    <message>
        <source>%1 shape left out: more than 50 points even when simplified</source>
        <translation>%1 Form weggelassen: auch vereinfacht mehr als 50 Ecken</translation>
    </message>
    <message>
        <source>%1 shapes left out: more than 50 points even when simplified</source>
        <translation>%1 Formen weggelassen: auch vereinfacht mehr als 50 Ecken</translation>
    </message>
    <message>
        <source>%1 shape inside &lt;svg&gt; skipped (a nested &lt;svg&gt; is not read)</source>
        <translation>%1 Form in &lt;svg&gt; übersprungen (ein verschachteltes &lt;svg&gt; wird nicht gelesen)</translation>
    </message>
    <message>
        <source>%1 shapes inside &lt;svg&gt; skipped (a nested &lt;svg&gt; is not read)</source>
        <translation>%1 Formen in &lt;svg&gt; übersprungen (ein verschachteltes &lt;svg&gt; wird nicht gelesen)</translation>
    </message>
    <message>
        <source>%1 element that is not a polygon skipped</source>
        <translation>%1 Element, das kein Polygon ist, übersprungen</translation>
    </message>
    <message>
        <source>%1 elements that are not polygons skipped</source>
        <translation>%1 Elemente, die keine Polygone sind, übersprungen</translation>
    </message>
    <message>
        <source>%1 shape is hidden (display: none)</source>
        <translation>%1 Form ist verborgen (display: none)</translation>
    </message>
    <message>
        <source>%1 shapes are hidden (display: none)</source>
        <translation>%1 Formen sind verborgen (display: none)</translation>
    </message>
    <message>
        <source>%1 shape is only in definitions (defs), which draw nothing themselves</source>
        <translation>%1 Form steht nur in Definitionen (defs), die selbst nichts zeichnen</translation>
    </message>
    <message>
        <source>%1 shapes are only in definitions (defs), which draw nothing themselves</source>
        <translation>%1 Formen stehen nur in Definitionen (defs), die selbst nichts zeichnen</translation>
    </message>
    <message>
        <source>%1 shape has no points or no size</source>
        <translation>%1 Form hat keine Punkte oder keine Größe</translation>
    </message>
    <message>
        <source>%1 shapes have no points or no size</source>
        <translation>%1 Formen haben keine Punkte oder keine Größe</translation>
    </message>
    <message>
        <source>Opened %1: the drawing is empty.</source>
        <translation>%1 geöffnet: Die Zeichnung ist leer.</translation>
    </message>
    <message>
        <source>Opened %1: nothing to draw: it holds no shapes.</source>
        <translation>%1 geöffnet: nichts zu zeichnen: Sie enthält keine Formen.</translation>
    </message>
    <message>
        <source>Opened %1: nothing to draw: %2.</source>
        <translation>%1 geöffnet: nichts zu zeichnen: %2.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>less than 1/1,000,000,000</source>
        <translation>weniger als 1/1.000.000.000</translation>
    </message>
    <message>
        <source>1/%1</source>
        <translation>1/%1</translation>
    </message>
    <message>
        <source>shown at %1 of its size and centred to fit the drawing area</source>
        <translation>mit %1 ihrer Größe gezeigt und mittig in die Zeichenfläche eingepasst</translation>
    </message>
    <message>
        <source>Opened %1: %2.</source>
        <translation>%1 geöffnet: %2.</translation>
    </message>
    <message>
        <source>%1 element that is not a polygon</source>
        <translation>%1 Element, das kein Polygon ist</translation>
    </message>
    <message>
        <source>%1 elements that are not polygons</source>
        <translation>%1 Elemente, die keine Polygone sind</translation>
    </message>
    <message>
        <source>%1 shape inside &lt;svg&gt;</source>
        <translation>%1 Form in &lt;svg&gt;</translation>
    </message>
    <message>
        <source>%1 shapes inside &lt;svg&gt;</source>
        <translation>%1 Formen in &lt;svg&gt;</translation>
    </message>
    <message>
        <source>%1 hidden shape</source>
        <translation>%1 verborgene Form</translation>
    </message>
    <message>
        <source>%1 hidden shapes</source>
        <translation>%1 verborgene Formen</translation>
    </message>
    <message>
        <source>its definitions</source>
        <translation>ihre Definitionen</translation>
    </message>
    <message>
        <source>%1 stroke&apos;s colour and width</source>
        <translation>Farbe und Breite von %1 Linie</translation>
    </message>
    <message>
        <source>%1 strokes&apos; colours and widths</source>
        <translation>Farben und Breiten von %1 Linien</translation>
    </message>
    <message>
        <source>%1 gradient</source>
        <translation>%1 Farbverlauf</translation>
    </message>
    <message>
        <source>%1 gradients</source>
        <translation>%1 Farbverläufe</translation>
    </message>
    <message>
        <source>the curves of %1 shape</source>
        <translation>die Kurven von %1 Form</translation>
    </message>
    <message>
        <source>the curves of %1 shapes</source>
        <translation>die Kurven von %1 Formen</translation>
    </message>
    <message>
        <source>the points of %1 simplified shape</source>
        <translation>die Punkte von %1 vereinfachten Form</translation>
    </message>
    <message>
        <source>the points of %1 simplified shapes</source>
        <translation>die Punkte von %1 vereinfachten Formen</translation>
    </message>
    <message>
        <source>the holes&apos; own outlines</source>
        <translation>die eigenen Umrisse der Löcher</translation>
    </message>
    <message>
        <source>what lies off the page</source>
        <translation>was außerhalb der Seite liegt</translation>
    </message>
    <message>
        <source>%1 shape left out</source>
        <translation>%1 weggelassene Form</translation>
    </message>
    <message>
        <source>%1 shapes left out</source>
        <translation>%1 weggelassene Formen</translation>
    </message>
    <message>
        <source>%1 polygon past the limits</source>
        <translation>%1 Polygon jenseits der Grenzen</translation>
    </message>
    <message>
        <source>%1 polygons past the limits</source>
        <translation>%1 Polygone jenseits der Grenzen</translation>
    </message>
    <message>
        <source>its size</source>
        <translation>ihre Größe</translation>
    </message>
    <message>
        <source>its compression</source>
        <translation>ihre Kompression</translation>
    </message>
    <message>
        <source>what Fillora does not read of another program&apos;s file</source>
        <translation>was Fillora aus der Datei eines anderen Programms nicht liest</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>SvgReader</name>
    <message>
        <source>the file holds no drawing: it is not SVG</source>
        <translation>die Datei enthält keine Zeichnung: Sie ist kein SVG</translation>
    </message>
    <message>
        <source>not an SVG drawing: the file is %1, not svg</source>
        <translation>keine SVG-Zeichnung: Die Datei ist %1, nicht svg</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>sie kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, the most a drawing&apos;s file can be</source>
        <translation>sie ist größer als 16 MiB, das Höchste für die Datei einer Zeichnung</translation>
    </message>
    <message>
        <source>a polygon of %1 points: a polygon has at most %2</source>
        <translation>ein Polygon mit %1 Ecken: Ein Polygon hat höchstens %2</translation>
    </message>
    <message>
        <source>it is a compressed SVG file (.svgz), and there is no memory to expand it</source>
        <translation>sie ist eine komprimierte SVG-Datei (.svgz), und es fehlt der Speicher, sie zu entpacken</translation>
    </message>
    <message>
        <source>it is a compressed SVG file (.svgz) that expands to more than 16 MiB, the most a drawing&apos;s file can be</source>
        <translation>sie ist eine komprimierte SVG-Datei (.svgz), die entpackt größer als 16 MiB ist, das Höchste für die Datei einer Zeichnung</translation>
    </message>
    <message>
        <source>it is a compressed SVG file (.svgz) that ends before its drawing does</source>
        <translation>sie ist eine komprimierte SVG-Datei (.svgz), die vor ihrer Zeichnung endet</translation>
    </message>
    <message>
        <source>it is a compressed SVG file (.svgz) whose compression is damaged (%1)</source>
        <translation>sie ist eine komprimierte SVG-Datei (.svgz) mit beschädigter Kompression (%1)</translation>
    </message>
    <message>
        <source>%1: %2 is not a finite number</source>
        <translation>%1: %2 ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>%1: an arc&apos;s flag, 0 or 1, expected, not &quot;%2&quot;</source>
        <translation>%1: ein Bogen-Flag, 0 oder 1, erwartet, nicht „%2“</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has the unit %3; plain numbers are expected</source>
        <translation>%1: „%2“ hat die Einheit %3; erwartet werden bloße Zahlen</translation>
    </message>
    <message>
        <source>%1: a number is missing</source>
        <translation>%1: eine Zahl fehlt</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <translation>%1: „%2“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has a decimal comma; SVG writes a decimal point (%3)</source>
        <translation>%1: „%2“ hat ein Dezimalkomma; SVG schreibt einen Dezimalpunkt (%3)</translation>
    </message>
    <message>
        <source>%1: the unit &quot;%2&quot; is not read</source>
        <translation>%1: die Einheit „%2“ wird nicht gelesen</translation>
    </message>
    <message>
        <source>path data: %1 is not a path command</source>
        <translation>Pfaddaten: %1 ist kein Pfadbefehl</translation>
    </message>
    <message>
        <source>path data: a path begins with a moveto (M or m)</source>
        <translation>Pfaddaten: Ein Pfad beginnt mit einem moveto (M oder m)</translation>
    </message>
    <message>
        <source>path data: a number where a command is expected</source>
        <translation>Pfaddaten: eine Zahl, wo ein Befehl erwartet wird</translation>
    </message>
    <message>
        <source>the point (%1, %2) lies at no finite place once transformed</source>
        <translation>der Punkt (%1, %2) liegt nach der Transformation an keiner endlichen Stelle</translation>
    </message>
    <message>
        <source>first-click: the polygon has only %1 points</source>
        <translation>first-click: Das Polygon hat nur %1 Ecken</translation>
    </message>
    <message>
        <source>entering: only the last polygon can still be being entered</source>
        <translation>entering: Nur das letzte Polygon kann noch in Eingabe sein</translation>
    </message>
    <message>
        <source>%1: true or false expected, not %2</source>
        <translation>%1: true oder false erwartet, nicht %2</translation>
    </message>
    <message>
        <source>%1: a number from 1 to %2 expected, not %3</source>
        <translation>%1: eine Zahl von 1 bis %2 erwartet, nicht %3</translation>
    </message>
    <message>
        <source>%1: a colour #rrggbb expected, not %2</source>
        <translation>%1: eine Farbe #rrggbb erwartet, nicht %2</translation>
    </message>
    <message>
        <source>question: aet-row alone, without a row or a vertex</source>
        <translation>question: aet-row allein, ohne Zeile oder Ecke</translation>
    </message>
    <message>
        <source>question aet-row: a row from 0 to %1 expected, not %2</source>
        <translation>question aet-row: eine Zeile von 0 bis %1 erwartet, nicht %2</translation>
    </message>
    <message>
        <source>question: a row or a vertex, not both</source>
        <translation>question: eine Zeile oder eine Ecke, nicht beides</translation>
    </message>
    <message>
        <source>question: a row or a vertex expected, as row=&quot;120&quot; or vertex=&quot;30,120&quot;</source>
        <translation>question: eine Zeile oder eine Ecke erwartet, etwa row=&quot;120&quot; oder vertex=&quot;30,120&quot;</translation>
    </message>
    <message>
        <source>question row: a row from 0 to %1 expected, not %2</source>
        <translation>question row: eine Zeile von 0 bis %1 erwartet, nicht %2</translation>
    </message>
    <message>
        <source>question vertex: a point x,y with x from 0 to %1 and y from 0 to %2 expected, not %3</source>
        <translation>question vertex: ein Punkt x,y mit x von 0 bis %1 und y von 0 bis %2 erwartet, nicht %3</translation>
    </message>
    <message>
        <source>compare: a rule expected: %1</source>
        <translation>compare: eine Regel erwartet: %1</translation>
    </message>
    <message>
        <source>compare rule: %1 expected, not %2</source>
        <translation>compare rule: %1 erwartet, nicht %2</translation>
    </message>
    <message>
        <source>compare rounding: %1 expected, not %2</source>
        <translation>compare rounding: %1 erwartet, nicht %2</translation>
    </message>
    <message>
        <source>a second fillora:compare: a lesson compares with one rule</source>
        <translation>ein zweites fillora:compare: Eine Lektion vergleicht mit einer Regel</translation>
    </message>
    <message>
        <source>a second fillora:drawing: a file holds one drawing</source>
        <translation>ein zweites fillora:drawing: Eine Datei enthält eine Zeichnung</translation>
    </message>
    <message>
        <source>fill polygon: the drawing has %1 closed polygons, not %2</source>
        <translation>fill polygon: Die Zeichnung hat %1 geschlossene Polygone, nicht %2</translation>
    </message>
    <message>
        <source>points: an x without its y</source>
        <translation>points: ein x ohne sein y</translation>
    </message>
    <message>
        <source>the file ends before the drawing does: it is not well-formed XML</source>
        <translation>die Datei endet vor der Zeichnung: Sie ist kein wohlgeformtes XML</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>kein wohlgeformtes XML: %1</translation>
    </message>
    <message>
        <source>transform: %1 with %2 numbers</source>
        <translation>transform: %1 mit %2 Zahlen</translation>
    </message>
    <message>
        <source>transform: %1 is not a transform</source>
        <translation>transform: %1 ist keine Transformation</translation>
    </message>
    <message>
        <source>transform: %1( is not closed</source>
        <translation>transform: %1( ist nicht geschlossen</translation>
    </message>
    <message>
        <source>viewBox: four numbers expected, not more</source>
        <translation>viewBox: vier Zahlen erwartet, nicht mehr</translation>
    </message>
    <message>
        <source>viewBox: its width and height must be greater than 0</source>
        <translation>viewBox: Breite und Höhe müssen größer als 0 sein</translation>
    </message>
    <message>
        <source>%1: must not be negative</source>
        <translation>%1: darf nicht negativ sein</translation>
    </message>
</context>
<context>
    <name>TDockFrame</name>
    <message>
        <source>%1: drag out or double-click to float it in a window of its own</source>
        <translation>%1: herausziehen oder doppelklicken, um es in einem eigenen Fenster schweben zu lassen</translation>
    </message>
    <message>
        <source>Float it in a window of its own</source>
        <translation>In einem eigenen Fenster schweben lassen</translation>
    </message>
    <message>
        <source>Close it</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Fillora</source>
        <translation>Fillora</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Apply for all </source>
        <translation>Für alle </translation>
    </message>
    <message>
        <source>objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Scanlinie</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Right click closes the polygon. Backspace removes the last point, Esc the whole polygon.</source>
        <translation>Rechtsklick schließt das Polygon. Rücktaste nimmt die letzte Ecke zurück, Esc das ganze Polygon.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Fillora help</source>
        <translation>Fillora-Hilfe</translation>
    </message>
</context>
<context>
    <name>VertexTable</name>
    <message>
        <source>A polygon keeps at least three vertices: this one has no vertex to spare.</source>
        <translation>Ein Polygon behält mindestens drei Ecken: Dieses hat keine übrig.</translation>
    </message>
    <message>
        <source>(%1, %2) is off the drawing area: x goes from 0 to %3, y from 0 to %4.</source>
        <translation>(%1, %2) liegt außerhalb der Zeichenfläche: x geht von 0 bis %3, y von 0 bis %4.</translation>
    </message>
    <message>
        <source>No room for another point: all %1 records are in use.</source>
        <translation>Kein Platz für eine weitere Ecke: Alle %1 Datensätze sind belegt.</translation>
    </message>
    <message>
        <source>This polygon has %1 vertices, the most it can have.</source>
        <translation>Dieses Polygon hat %1 Ecken, mehr kann es nicht haben.</translation>
    </message>
</context>
<context>
    <name>VertexTablePanel</name>
    <message>
        <source>x and y are whole numbers of pixels on the drawing area.</source>
        <translation>x und y sind ganze Zahlen von Pixeln auf der Zeichenfläche.</translation>
    </message>
    <message>
        <source>bounding box (%1, %2) to (%3, %4)</source>
        <translation>umgebendes Rechteck (%1, %2) bis (%3, %4)</translation>
    </message>
    <message>
        <source>; being entered</source>
        <translation>; wird eingegeben</translation>
    </message>
    <message>
        <source>; not in the polygon table yet</source>
        <translation>; noch nicht in der Polygontabelle</translation>
    </message>
    <message>
        <source>separator</source>
        <translation>Trenner</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Anfang</translation>
    </message>
    <message>
        <source>moved by the fill&apos;s rotation</source>
        <translation>durch die Drehung des Füllens verschoben</translation>
    </message>
    <message>
        <source>&amp;Vertex table</source>
        <translation>&amp;Eckentabelle</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Gitter</translation>
    </message>
    <message>
        <source>&amp;Snap to the grid</source>
        <translation>Am Gitter &amp;ausrichten</translation>
    </message>
    <message>
        <source>Grid shown, every %1 pixels.</source>
        <translation>Gitter sichtbar, alle %1 Pixel.</translation>
    </message>
    <message>
        <source>Grid hidden.</source>
        <translation>Gitter verborgen.</translation>
    </message>
    <message>
        <source>Snap to the grid on: every %1 pixels.</source>
        <translation>Ausrichten am Gitter an: alle %1 Pixel.</translation>
    </message>
    <message>
        <source>Snap to the grid off.</source>
        <translation>Ausrichten am Gitter aus.</translation>
    </message>
    <message>
        <source>Vertex table</source>
        <translation>Eckentabelle</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Datensatz</translation>
    </message>
    <message>
        <source>Insert after</source>
        <translation>Dahinter einfügen</translation>
    </message>
    <message>
        <source>A vertex after the one selected, halfway to the next (Ins)</source>
        <translation>Eine Ecke nach der ausgewählten, auf halbem Weg zur nächsten (Einfg)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>The vertex selected removed, of a polygon of more than three (Del)</source>
        <translation>Entfernt die ausgewählte Ecke eines Polygons mit mehr als drei (Entf)</translation>
    </message>
    <message>
        <source>Polygon table</source>
        <translation>Polygontabelle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>A grid over the drawing area, on screen only (Ctrl+G)</source>
        <translation>Ein Gitter über der Zeichenfläche, nur auf dem Bildschirm (Strg+G)</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 Pixel</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Clicks, drags and typed points go to the nearest grid point (Ctrl+Shift+G)</source>
        <translation>Klicks, Ziehen und eingetippte Punkte gehen zum nächsten Gitterpunkt (Strg+Umschalt+G)</translation>
    </message>
    <message>
        <source>Polygon %1</source>
        <translation>Polygon %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1 free records</source>
        <translation>%1 freie Datensätze</translation>
    </message>
    <message>
        <source>The vertex table as the program holds it: double-click an x or a y, or press F2, to type a new value; Enter applies it, Esc cancels</source>
        <translation>Die Eckentabelle, wie das Programm sie hält: Doppelklick auf ein x oder y oder F2, um einen neuen Wert einzugeben; Eingabe übernimmt ihn, Esc bricht ab</translation>
    </message>
    <message>
        <source>The polygon table: each polygon&apos;s first record, its count of records and its bounding box</source>
        <translation>Die Polygontabelle: der erste Eintrag jedes Polygons, die Zahl seiner Einträge und sein umschreibendes Rechteck</translation>
    </message>
    <message>
        <source>The grid&apos;s spacing, in pixels</source>
        <translation>Der Abstand des Rasters, in Pixeln</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual size (1×)</source>
        <translation>&amp;Originalgröße (1×)</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Einpassen</translation>
    </message>
    <message>
        <source>Pixel &amp;grid (from 4×)</source>
        <translation>Pixel&amp;raster (ab 4×)</translation>
    </message>
    <message>
        <source>Full &amp;screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <translation>Größerer &amp;Text</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Kleinerer Te&amp;xt</translation>
    </message>
    <message>
        <source>Fit: %1×</source>
        <translation>Eingepasst: %1×</translation>
    </message>
    <message>
        <source>Zoom %1×</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Export &amp;worksheet…</source>
        <translation>&amp;Arbeitsblatt exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print worksheet…</source>
        <translation>Arbeitsblatt &amp;drucken…</translation>
    </message>
</context>
</TS>
