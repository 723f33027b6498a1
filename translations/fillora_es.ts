<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClipboardCommands</name>
    <message>
        <source>Nothing to copy: select a polygon in Select mode, or check Apply for all objects.</source>
        <translation>Nada que copiar: seleccione un polígono en el modo Seleccionar, o marque «Todos los objetos».</translation>
    </message>
    <message>
        <source>Nothing to paste: the clipboard holds no SVG drawing.</source>
        <translation>Nada que pegar: el portapapeles no contiene ningún dibujo SVG.</translation>
    </message>
    <message>
        <source>1 polygon</source>
        <translation>1 polígono</translation>
    </message>
    <message>
        <source>%1 polygons</source>
        <translation>%1 polígonos</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Copied %1; Ctrl+V pastes.</source>
        <translation>Copiado: %1; Ctrl+V lo pega.</translation>
    </message>
    <message>
        <source>the clipboard&apos;s drawing</source>
        <translation>el dibujo del portapapeles</translation>
    </message>
    <message>
        <source>Pasted %1, %2 pixels right and down of the same polygon already there.</source>
        <translation>Pegado: %1, %2 píxeles a la derecha y abajo del mismo polígono que ya estaba.</translation>
    </message>
    <message>
        <source>Pasted %1.</source>
        <translation>Pegado: %1.</translation>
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
        <translation>El complemento del sistema de ventanas (xcb, wayland, offscreen...).</translation>
    </message>
    <message>
        <source>Where to look for window system plugins.</source>
        <translation>Dónde buscar los complementos del sistema de ventanas.</translation>
    </message>
    <message>
        <source>The platform theme to use.</source>
        <translation>El tema de la plataforma.</translation>
    </message>
    <message>
        <source>An input or other plugin to load.</source>
        <translation>Un complemento de entrada u otro que cargar.</translation>
    </message>
    <message>
        <source>The main window&apos;s size and place, as 600x500+10+10.</source>
        <translation>Tamaño y posición de la ventana principal, como 600x500+10+10.</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (X11).</source>
        <translation>Lo mismo que -qwindowgeometry (X11).</translation>
    </message>
    <message>
        <source>The main window&apos;s title.</source>
        <translation>El título de la ventana principal.</translation>
    </message>
    <message>
        <source>The same as -qwindowtitle (X11).</source>
        <translation>Lo mismo que -qwindowtitle (X11).</translation>
    </message>
    <message>
        <source>The main window&apos;s icon.</source>
        <translation>El icono de la ventana principal.</translation>
    </message>
    <message>
        <source>The same as -qwindowicon (X11).</source>
        <translation>Lo mismo que -qwindowicon (X11).</translation>
    </message>
    <message>
        <source>The X display to use, as :0 (instead of $DISPLAY).</source>
        <translation>La pantalla X, como :0 (en lugar de $DISPLAY).</translation>
    </message>
    <message>
        <source>The application&apos;s name for the X window system.</source>
        <translation>El nombre del programa para el sistema de ventanas X.</translation>
    </message>
    <message>
        <source>The X visual to use.</source>
        <translation>El visual de X.</translation>
    </message>
    <message>
        <source>The session to restore.</source>
        <translation>La sesión que restaurar.</translation>
    </message>
    <message>
        <source>The widget style, as Fusion.</source>
        <translation>El estilo de los controles, como Fusion.</translation>
    </message>
    <message>
        <source>A style sheet to apply to every window.</source>
        <translation>Una hoja de estilo para todas las ventanas.</translation>
    </message>
    <message>
        <source>Settings of the QML debugger.</source>
        <translation>Ajustes del depurador de QML.</translation>
    </message>
    <message>
        <source>The font engine to use (Windows).</source>
        <translation>El motor de fuentes (Windows).</translation>
    </message>
    <message>
        <source>The kind of file dialogs to use (Windows).</source>
        <translation>El tipo de diálogos de archivo (Windows).</translation>
    </message>
    <message>
        <source>Lays the windows out from right to left.</source>
        <translation>Dispone las ventanas de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Reports the widgets left undestroyed at the end.</source>
        <translation>Informa al final de los controles sin destruir.</translation>
    </message>
    <message>
        <source>Never grabs the mouse or the keyboard.</source>
        <translation>Nunca captura el ratón ni el teclado.</translation>
    </message>
    <message>
        <source>Grabs the mouse and the keyboard even under a debugger.</source>
        <translation>Captura el ratón y el teclado incluso con un depurador.</translation>
    </message>
    <message>
        <source>Talks to the X server synchronously, for debugging.</source>
        <translation>Habla con el servidor X de forma síncrona, para depurar.</translation>
    </message>
    <message>
        <source>Loads the testability plugin.</source>
        <translation>Carga el complemento de testabilidad.</translation>
    </message>
    <message>
        <source>Draw polygons and fill them by the scan-line method.</source>
        <translation>Dibuje polígonos y rellénelos por el método de la línea de barrido.</translation>
    </message>
    <message>
        <source>An SVG drawing to open.</source>
        <translation>Un dibujo SVG que abrir.</translation>
    </message>
    <message>
        <source>To open a file whose name begins with -, write ./-%1 or put -- before it.
</source>
        <translation>Para abrir un archivo cuyo nombre empieza por -, escriba ./-%1 o ponga -- delante.
</translation>
    </message>
    <message>
        <source>%1 --help lists the options.
</source>
        <translation>%1 --help muestra las opciones.
</translation>
    </message>
    <message>
        <source>%1: one file at a time, not %2
</source>
        <translation>%1: un archivo cada vez, no %2
</translation>
    </message>
    <message>
        <source>file</source>
        <translation>archivo</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
</context>
<context>
    <name>Dispatch</name>
    <message>
        <source>An unknown error stopped the last action.</source>
        <translation>Un error desconocido detuvo la última acción.</translation>
    </message>
</context>
<context>
    <name>DrawingEditor</name>
    <message>
        <source>No room for another point: all %1 records are in use. Right click to close the polygon, or press New to start again.</source>
        <translation>No hay sitio para otro punto: los %1 registros están en uso. Haga clic derecho para cerrar el polígono, o pulse Nuevo para empezar de nuevo.</translation>
    </message>
    <message>
        <source>No room for a new polygon: it needs %1 of the %2 records. Press New to start again.</source>
        <translation>No hay sitio para un polígono nuevo: necesita %1 de los %2 registros. Pulse Nuevo para empezar de nuevo.</translation>
    </message>
    <message>
        <source>No room for a new polygon: %1 polygons is the most. Press New to start again.</source>
        <translation>No hay sitio para un polígono nuevo: %1 polígonos es el máximo. Pulse Nuevo para empezar de nuevo.</translation>
    </message>
    <message>
        <source>This polygon has %1 vertices, the most it can have. Right click to close it.</source>
        <translation>Este polígono tiene %1 vértices, el máximo posible. Haga clic derecho para cerrarlo.</translation>
    </message>
    <message>
        <source>Nothing to delete: there is no polygon yet.</source>
        <translation>Nada que eliminar: aún no hay ningún polígono.</translation>
    </message>
    <message>
        <source>The arrow keys move the vertex dragged last: drag a vertex in Select mode first.</source>
        <translation>Las flechas mueven el último vértice arrastrado: arrastre antes un vértice en el modo Seleccionar.</translation>
    </message>
    <message>
        <source>Painted with %1, as an experiment; Erase takes it away.</source>
        <translation>Pintado con %1, como experimento; Borrar lo quita.</translation>
    </message>
    <message>
        <source>Painted with %1, as an experiment: no row has a run to paint.</source>
        <translation>Pintado con %1, como experimento: ninguna fila tiene un tramo que pintar.</translation>
    </message>
    <message>
        <source>Polygon %1 deleted; Ctrl+Z brings it back</source>
        <translation>Polígono %1 eliminado; Ctrl+Z lo recupera</translation>
    </message>
    <message>
        <source>No room to paste: %1 polygons and the %2 drawn are more than %3.</source>
        <translation>No hay sitio para pegar: %1 polígonos y los %2 dibujados son más de %3.</translation>
    </message>
    <message>
        <source>No room to paste: %1 records and the %2 in use are more than %3.</source>
        <translation>No hay sitio para pegar: %1 registros y los %2 en uso son más de %3.</translation>
    </message>
</context>
<context>
    <name>DrawingKeeper</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>its lock cannot be made in %1</source>
        <translation>no se puede crear su bloqueo en %1</translation>
    </message>
</context>
<context>
    <name>EditCommands</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Export picture…</source>
        <translation>Exportar imagen…</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: the arrow keys move the vertex picked up, Space puts it down.</source>
        <translation>Cursor en x= %1, y= %2: las flechas mueven el vértice recogido, Espacio lo suelta.</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: Space selects there, or picks up the vertex under the cursor.</source>
        <translation>Cursor en x= %1, y= %2: Espacio selecciona ahí, o recoge el vértice bajo el cursor.</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: Space adds a point, Shift+Enter closes, Backspace and Esc take points back.</source>
        <translation>Cursor en x= %1, y= %2: Espacio añade un punto, Mayús+Intro cierra, Retroceso y Esc quitan puntos.</translation>
    </message>
    <message>
        <source>Cursor at x= %1, y= %2: Space adds a point, Shift+Enter closes the polygon.</source>
        <translation>Cursor en x= %1, y= %2: Espacio añade un punto, Mayús+Intro cierra el polígono.</translation>
    </message>
</context>
<context>
    <name>FileCommands</name>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>%1 has been changed on disk since it was opened or saved here.</source>
        <translation>%1 ha cambiado en el disco desde que se abrió o guardó aquí.</translation>
    </message>
    <message>
        <source>Overwrite replaces what the file holds now with this drawing; Save as… keeps both.</source>
        <translation>Sobrescribir reemplaza lo que contiene ahora el archivo por este dibujo; Guardar como… conserva ambos.</translation>
    </message>
    <message>
        <source>Brought back the drawing from the last session. It is in no file yet: Ctrl+S saves it.</source>
        <translation>Se ha recuperado el dibujo de la última sesión. Aún no está en ningún archivo: Ctrl+S lo guarda.</translation>
    </message>
    <message>
        <source>Brought back the drawing from the last session, with its changes to %1 not saved yet.</source>
        <translation>Se ha recuperado el dibujo de la última sesión, con sus cambios en %1 aún sin guardar.</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios en %1?</translation>
    </message>
    <message>
        <source>Changes that are not saved are lost.</source>
        <translation>Los cambios que no se guarden se perderán.</translation>
    </message>
    <message>
        <source>Open drawing</source>
        <translation>Abrir dibujo</translation>
    </message>
    <message>
        <source>Save drawing</source>
        <translation>Guardar dibujo</translation>
    </message>
    <message>
        <source>Save drawing — saving over %1 would lose %2</source>
        <translation>Guardar dibujo — sobrescribir %1 perdería %2</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>so many fills would make the file larger than 16 MiB, more than can be opened; Erase starts the fills afresh</source>
        <translation>tantos rellenos harían el archivo mayor de 16 MiB, más de lo que se puede abrir; Borrar empieza los rellenos de nuevo</translation>
    </message>
    <message>
        <source>Not saved: %1: %2.</source>
        <translation>No guardado: %1: %2.</translation>
    </message>
    <message>
        <source>&amp;Lessons</source>
        <translation>&amp;Lecciones</translation>
    </message>
</context>
<context>
    <name>FillNotice</name>
    <message>
        <source>Nothing to fill: there is no polygon yet.</source>
        <translation>Nada que rellenar: aún no hay ningún polígono.</translation>
    </message>
    <message>
        <source>Nothing to fill: this polygon has only %1 vertex; it takes 3 to enclose an area.</source>
        <translation>Nada que rellenar: este polígono solo tiene %1 vértice; hacen falta 3 para encerrar un área.</translation>
    </message>
    <message>
        <source>Nothing to fill: this polygon has only %1 vertices; it takes 3 to enclose an area.</source>
        <translation>Nada que rellenar: este polígono solo tiene %1 vértices; hacen falta 3 para encerrar un área.</translation>
    </message>
    <message>
        <source>Nothing to fill: the points of this polygon lie on one line.</source>
        <translation>Nada que rellenar: los puntos de este polígono están en una recta.</translation>
    </message>
    <message>
        <source>Nothing to fill: this polygon is too flat, no row lies between its top and bottom.</source>
        <translation>Nada que rellenar: este polígono es demasiado plano, ninguna fila queda entre su parte superior e inferior.</translation>
    </message>
    <message>
        <source>Nothing filled: this polygon is too narrow, no row inside it has a pixel between its crossings.</source>
        <translation>Nada rellenado: este polígono es demasiado estrecho, ninguna fila interior tiene un píxel entre sus puntos de cruce.</translation>
    </message>
    <message>
        <source>fewer than 3 vertices</source>
        <translation>menos de 3 vértices</translation>
    </message>
    <message>
        <source>points on one line</source>
        <translation>puntos en una recta</translation>
    </message>
    <message>
        <source>too flat</source>
        <translation>demasiado plano</translation>
    </message>
    <message>
        <source>too narrow</source>
        <translation>demasiado estrecho</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 of %2 polygons not filled: %3.</source>
        <translation>%1 de %2 polígonos sin rellenar: %3.</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;What&apos;s This?</source>
        <translation>¿&amp;Qué es esto?</translation>
    </message>
    <message>
        <source>The drawing area. In Polygon mode each left click adds a vertex and a right click closes the polygon; in Select mode a click selects a polygon, and a vertex can be dragged. The zoom and the grid change only how it is shown.</source>
        <translation>El área de dibujo. En el modo Polígono cada clic izquierdo añade un vértice y un clic derecho cierra el polígono; en el modo Seleccionar un clic selecciona un polígono, y se puede arrastrar un vértice. El zoom y la cuadrícula solo cambian cómo se muestra.</translation>
    </message>
    <message>
        <source>New clears the drawing: the polygons, their fills and the lesson. Ctrl+Z brings them back.</source>
        <translation>Nuevo borra el dibujo: los polígonos, sus rellenos y la lección. Ctrl+Z los recupera.</translation>
    </message>
    <message>
        <source>Polygon mode: left clicks add vertices to the polygon being entered, and a right click closes it.</source>
        <translation>Modo Polígono: los clics izquierdos añaden vértices al polígono que se está trazando, y un clic derecho lo cierra.</translation>
    </message>
    <message>
        <source>Select mode: a click inside a polygon&apos;s bounding box selects it, outlined in red. Drag a vertex to move it, nudge it with the arrow keys; Delete removes the selected polygon.</source>
        <translation>Modo Seleccionar: un clic dentro del rectángulo que envuelve un polígono lo selecciona, contorneado en rojo. Arrastra un vértice para moverlo o desplázalo con las flechas; Supr elimina el polígono seleccionado.</translation>
    </message>
    <message>
        <source>Fill fills the selected polygon in the fill colour, row by row: the edge list, the crossings of each row sorted, the runs between pairs of crossings. With Apply for all objects it fills every polygon.</source>
        <translation>Rellenar rellena el polígono seleccionado con el color de relleno, fila a fila: la lista de aristas, los puntos de cruce de cada fila ordenados, los tramos entre pares de puntos de cruce. Con «Aplicar a todos los objetos» rellena todos los polígonos.</translation>
    </message>
    <message>
        <source>Erase removes the fills and leaves the bare outlines.</source>
        <translation>Borrar quita los rellenos y deja solo los contornos.</translation>
    </message>
    <message>
        <source>Opens the scan view, which shows how the last Fill worked, row by row: the edge list, each row&apos;s crossings and runs, exercises and the comparison of rules.</source>
        <translation>Abre la vista de barrido, que muestra cómo trabajó el último relleno, fila a fila: la lista de aristas, los puntos de cruce y los tramos de cada fila, los ejercicios y la comparación de reglas.</translation>
    </message>
    <message>
        <source>A menu: open a drawing (an SVG file), save it under another name, open a drawing used lately, or one of the lessons.</source>
        <translation>Un menú: abrir un dibujo (un archivo SVG), guardarlo con otro nombre, abrir un dibujo usado hace poco o una de las lecciones.</translation>
    </message>
    <message>
        <source>Saves the drawing to its SVG file, or asks for a name when it has none.</source>
        <translation>Guarda el dibujo en su archivo SVG, o pide un nombre si aún no tiene.</translation>
    </message>
    <message>
        <source>Apply for all objects: ticked, Fill fills every polygon, not only the selected one.</source>
        <translation>Aplicar a todos los objetos: marcado, Rellenar rellena todos los polígonos, no solo el seleccionado.</translation>
    </message>
    <message>
        <source>The fill colour. Click it to choose another in the colour dialog.</source>
        <translation>El color de relleno. Haz clic para elegir otro en el diálogo de colores.</translation>
    </message>
    <message>
        <source>The strip says what the last action refused or changed, and a lesson&apos;s note. Click it for the last 100 messages; right-click it for the zoom, full screen and help.</source>
        <translation>La barra dice lo que la última acción rechazó o cambió, y muestra la nota de una lección. Haz clic para ver los últimos 100 mensajes; clic derecho para el zoom, la pantalla completa y la ayuda.</translation>
    </message>
    <message>
        <source>The column (x) of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>La columna (x) del puntero, o del cursor del teclado, en el área de dibujo.</translation>
    </message>
    <message>
        <source>The row (y) of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>La fila (y) del puntero, o del cursor del teclado, en el área de dibujo.</translation>
    </message>
</context>
<context>
    <name>KeyboardAccess</name>
    <message>
        <source>Key: Space, once Tab has reached it.</source>
        <translation>Tecla: Espacio, una vez que Tab lo alcanza.</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Área de dibujo</translation>
    </message>
    <message>
        <source>Draw polygons here. With the keyboard: the arrow keys move the cursor (with Shift, ten pixels), Space or Enter adds a point, Shift+Enter closes the polygon. In Select mode Space selects the polygon there, or picks up the vertex under the cursor, which the arrow keys then move until Space puts it down.</source>
        <translation>Dibuje aquí los polígonos. Con el teclado: las flechas mueven el cursor (con Mayús, diez píxeles), Espacio o Intro añade un punto, Mayús+Intro cierra el polígono. En el modo Seleccionar, Espacio selecciona el polígono de ahí, o recoge el vértice bajo el cursor, que las flechas mueven hasta que Espacio lo suelta.</translation>
    </message>
    <message>
        <source>Keys: the arrows, Space, Enter, Shift+Enter; Backspace and Esc take points back.</source>
        <translation>Teclas: las flechas, Espacio, Intro, Mayús+Intro; Retroceso y Esc quitan puntos.</translation>
    </message>
    <message>
        <source>Clears the drawing.</source>
        <translation>Borra el dibujo.</translation>
    </message>
    <message>
        <source>Left clicks add points: draws polygons.</source>
        <translation>Los clics izquierdos añaden puntos: dibuja polígonos.</translation>
    </message>
    <message>
        <source>Left clicks select a polygon, or grab a vertex to move it; Delete deletes the selected polygon.</source>
        <translation>Los clics izquierdos seleccionan un polígono, o agarran un vértice para moverlo; Supr elimina el polígono seleccionado.</translation>
    </message>
    <message>
        <source>Fills the selected polygon in the fill colour, or every polygon with Apply for all objects.</source>
        <translation>Rellena el polígono seleccionado con el color de relleno, o todos con «Todos los objetos».</translation>
    </message>
    <message>
        <source>Removes the fills and leaves the outlines.</source>
        <translation>Quita los rellenos y deja los contornos.</translation>
    </message>
    <message>
        <source>Opens the scan view, which shows how the last Fill worked.</source>
        <translation>Abre la vista de barrido, que muestra cómo trabajó el último relleno.</translation>
    </message>
    <message>
        <source>Opens a drawing or a lesson, or saves the drawing under another name.</source>
        <translation>Abre un dibujo o una lección, o guarda el dibujo con otro nombre.</translation>
    </message>
    <message>
        <source>Keys: Ctrl+O opens a file, Ctrl+Shift+S saves as; Space opens this menu.</source>
        <translation>Teclas: Ctrl+O abre un archivo, Ctrl+Mayús+S guarda como; Espacio abre este menú.</translation>
    </message>
    <message>
        <source>Saves the drawing to its file.</source>
        <translation>Guarda el dibujo en su archivo.</translation>
    </message>
    <message>
        <source>Key: Ctrl+S, or Space once Tab has reached it.</source>
        <translation>Tecla: Ctrl+S, o Espacio una vez que Tab lo alcanza.</translation>
    </message>
    <message>
        <source>Apply for all objects</source>
        <translation>Aplicar a todos los objetos</translation>
    </message>
    <message>
        <source>Fill fills every polygon, not only the selected one.</source>
        <translation>Rellenar rellena todos los polígonos, no solo el seleccionado.</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>The fill colour: opens the colour dialog to choose another.</source>
        <translation>El color de relleno: abre el diálogo de color para elegir otro.</translation>
    </message>
    <message>
        <source>Key: Space or Enter, once Tab has reached it.</source>
        <translation>Tecla: Espacio o Intro, una vez que Tab lo alcanza.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>What the last action refused or changed, and what the keys do; opens the last 100 messages.</source>
        <translation>Lo que la última acción rechazó o cambió, y lo que hacen las teclas; abre los últimos 100 mensajes.</translation>
    </message>
    <message>
        <source>Pointer x</source>
        <translation>Puntero x</translation>
    </message>
    <message>
        <source>The column of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>La columna del puntero, o del cursor del teclado, en el área de dibujo.</translation>
    </message>
    <message>
        <source>Pointer y</source>
        <translation>Puntero y</translation>
    </message>
    <message>
        <source>The row of the pointer, or of the keyboard&apos;s cursor, on the drawing area.</source>
        <translation>La fila del puntero, o del cursor del teclado, en el área de dibujo.</translation>
    </message>
</context>
<context>
    <name>MessageLog</name>
    <message>
        <source>Fillora messages</source>
        <translation>Mensajes de Fillora</translation>
    </message>
</context>
<context>
    <name>PointEntry</name>
    <message>
        <source>Type a point as x, y: two whole numbers, such as 120, 45.</source>
        <translation>Escriba un punto como x, y: dos números enteros, como 120, 45.</translation>
    </message>
    <message>
        <source>Enter adds the point, Shift+Enter adds it and closes the polygon, Esc closes this entry</source>
        <translation>Intro añade el punto, Mayús+Intro lo añade y cierra el polígono, Esc cierra esta entrada</translation>
    </message>
    <message>
        <source>Typing a point: x, y and Enter adds it, Shift+Enter adds it and closes the polygon.</source>
        <translation>Escribiendo un punto: x, y e Intro lo añade, Mayús+Intro lo añade y cierra el polígono.</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>its folder is read-only, and no copy of the old file could be kept while it is written in place: %1</source>
        <translation>su carpeta es de solo lectura, y no se pudo conservar una copia del archivo anterior mientras se escribe en su sitio: %1</translation>
    </message>
    <message>
        <source>; the file as it was is kept in %1</source>
        <translation>; el archivo tal como estaba se conserva en %1</translation>
    </message>
    <message>
        <source>Saved %1 in place: its folder is read-only.</source>
        <translation>Guardado %1 en su sitio: su carpeta es de solo lectura.</translation>
    </message>
</context>
<context>
    <name>SessionKeeping</name>
    <message>
        <source>The drawing cannot be kept for the next start: %1.</source>
        <translation>El dibujo no se puede conservar para el próximo inicio: %1.</translation>
    </message>
</context>
<context>
    <name>StatusStrip</name>
    <message>
        <source>Click for the last 100 messages. Key: Space or Enter, once Tab has reached the strip.</source>
        <translation>Haga clic para ver los últimos 100 mensajes. Tecla: Espacio o Intro, una vez que Tab alcanza la barra.</translation>
    </message>
</context>
<context>
    <name>StepName</name>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Close polygon</source>
        <translation>Cerrar polígono</translation>
    </message>
    <message>
        <source>Select polygon</source>
        <translation>Seleccionar polígono</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Drag vertex</source>
        <translation>Arrastrar vértice</translation>
    </message>
    <message>
        <source>Nudge vertex</source>
        <translation>Desplazar vértice</translation>
    </message>
    <message>
        <source>Delete polygon</source>
        <translation>Eliminar polígono</translation>
    </message>
    <message>
        <source>Remove point</source>
        <translation>Quitar punto</translation>
    </message>
    <message>
        <source>Remove points</source>
        <translation>Quitar puntos</translation>
    </message>
    <message>
        <source>Paint with this rule</source>
        <translation>Pintar con esta regla</translation>
    </message>
    <message>
        <source>Bring back the last session&apos;s drawing</source>
        <translation>Recuperar el dibujo de la última sesión</translation>
    </message>
    <message>
        <source>Type vertex</source>
        <translation>Escribir vértice</translation>
    </message>
    <message>
        <source>Insert vertex</source>
        <translation>Insertar vértice</translation>
    </message>
    <message>
        <source>Remove vertex</source>
        <translation>Quitar vértice</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
</context>
<context>
    <name>StepRecorder</name>
    <message>
        <source>Nothing to redo.</source>
        <translation>Nada que rehacer.</translation>
    </message>
    <message>
        <source>Nothing to undo.</source>
        <translation>Nada que deshacer.</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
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
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>Not opened: %1: %2</source>
        <translation>No abierto: %1: %2</translation>
    </message>
    <message>
        <source>Not opened: %1: %2.</source>
        <translation>No abierto: %1: %2.</translation>
    </message>
    <message>
        <source>%1 pixel</source>
        <translation>%1 píxel</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 píxeles</translation>
    </message>
    <message>
        <source>%1 curved shape drawn with straight edges, within %2</source>
        <translation>%1 forma curva dibujada con aristas rectas, con un margen de %2</translation>
    </message>
    <message>
        <source>%1 curved shapes drawn with straight edges, within %2</source>
        <translation>%1 formas curvas dibujadas con aristas rectas, con un margen de %2</translation>
    </message>
    <message>
        <source>%1 shape simplified to at most 50 points, within %2</source>
        <translation>%1 forma simplificada a 50 puntos como máximo, con un margen de %2</translation>
    </message>
    <message>
        <source>%1 shapes simplified to at most 50 points, within %2</source>
        <translation>%1 formas simplificadas a 50 puntos como máximo, con un margen de %2</translation>
    </message>
    <message>
        <source>%1 shape cut at the edge of the page</source>
        <translation>%1 forma cortada en el borde de la página</translation>
    </message>
    <message>
        <source>%1 shapes cut at the edge of the page</source>
        <translation>%1 formas cortadas en el borde de la página</translation>
    </message>
    <message>
        <source>%1 shape without a fill painted black, as a browser paints them</source>
        <translation>%1 forma sin relleno pintada de negro, como la pinta un navegador</translation>
    </message>
    <message>
        <source>%1 shapes without a fill painted black, as a browser paints them</source>
        <translation>%1 formas sin relleno pintadas de negro, como las pinta un navegador</translation>
    </message>
    <message>
        <source>only the first %1 of %2 polygons drawn (%3)</source>
        <translation>solo se dibujan los primeros %1 de %2 polígonos (%3)</translation>
    </message>
    <message>
        <source>a drawing holds at most 500 points and polygons</source>
        <translation>un dibujo admite como máximo 500 puntos y polígonos</translation>
    </message>
    <message>
        <source>a drawing holds at most 100 polygons</source>
        <translation>un dibujo admite como máximo 100 polígonos</translation>
    </message>
    <message>
        <source>%1 shape wholly off the page left out</source>
        <translation>%1 forma totalmente fuera de la página omitida</translation>
    </message>
    <message>
        <source>%1 shapes wholly off the page left out</source>
        <translation>%1 formas totalmente fuera de la página omitidas</translation>
    </message>
    <message>
        <source>%1 shape smaller than a pixel left out</source>
        <translation>%1 forma menor que un píxel omitida</translation>
    </message>
    <message>
        <source>%1 shapes smaller than a pixel left out</source>
        <translation>%1 formas menores que un píxel omitidas</translation>
    </message>
    <message>
        <source>%1 shape left out: more than 50 points even when simplified</source>
        <translation>%1 forma omitida: más de 50 puntos incluso simplificada</translation>
    </message>
    <message>
        <source>%1 shapes left out: more than 50 points even when simplified</source>
        <translation>%1 formas omitidas: más de 50 puntos incluso simplificadas</translation>
    </message>
    <message>
        <source>%1 shape inside &lt;svg&gt; skipped (a nested &lt;svg&gt; is not read)</source>
        <translation>%1 forma dentro de &lt;svg&gt; omitida (un &lt;svg&gt; anidado no se lee)</translation>
    </message>
    <message>
        <source>%1 shapes inside &lt;svg&gt; skipped (a nested &lt;svg&gt; is not read)</source>
        <translation>%1 formas dentro de &lt;svg&gt; omitidas (un &lt;svg&gt; anidado no se lee)</translation>
    </message>
    <message>
        <source>%1 element that is not a polygon skipped</source>
        <translation>%1 elemento que no es un polígono omitido</translation>
    </message>
    <message>
        <source>%1 elements that are not polygons skipped</source>
        <translation>%1 elementos que no son polígonos omitidos</translation>
    </message>
    <message>
        <source>%1 shape is hidden (display: none)</source>
        <translation>%1 forma está oculta (display: none)</translation>
    </message>
    <message>
        <source>%1 shapes are hidden (display: none)</source>
        <translation>%1 formas están ocultas (display: none)</translation>
    </message>
    <message>
        <source>%1 shape is only in definitions (defs), which draw nothing themselves</source>
        <translation>%1 forma está solo en definiciones (defs), que no dibujan nada por sí mismas</translation>
    </message>
    <message>
        <source>%1 shapes are only in definitions (defs), which draw nothing themselves</source>
        <translation>%1 formas están solo en definiciones (defs), que no dibujan nada por sí mismas</translation>
    </message>
    <message>
        <source>%1 shape has no points or no size</source>
        <translation>%1 forma no tiene puntos o no tiene tamaño</translation>
    </message>
    <message>
        <source>%1 shapes have no points or no size</source>
        <translation>%1 formas no tienen puntos o no tienen tamaño</translation>
    </message>
    <message>
        <source>Opened %1: the drawing is empty.</source>
        <translation>Abierto %1: el dibujo está vacío.</translation>
    </message>
    <message>
        <source>Opened %1: nothing to draw: it holds no shapes.</source>
        <translation>Abierto %1: nada que dibujar: no contiene formas.</translation>
    </message>
    <message>
        <source>Opened %1: nothing to draw: %2.</source>
        <translation>Abierto %1: nada que dibujar: %2.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>less than 1/1,000,000,000</source>
        <translation>menos de 1/1.000.000.000</translation>
    </message>
    <message>
        <source>1/%1</source>
        <translation>1/%1</translation>
    </message>
    <message>
        <source>shown at %1 of its size and centred to fit the drawing area</source>
        <translation>mostrado al %1 de su tamaño y centrado para caber en el área de dibujo</translation>
    </message>
    <message>
        <source>Opened %1: %2.</source>
        <translation>Abierto %1: %2.</translation>
    </message>
    <message>
        <source>%1 element that is not a polygon</source>
        <translation>%1 elemento que no es un polígono</translation>
    </message>
    <message>
        <source>%1 elements that are not polygons</source>
        <translation>%1 elementos que no son polígonos</translation>
    </message>
    <message>
        <source>%1 shape inside &lt;svg&gt;</source>
        <translation>%1 forma dentro de &lt;svg&gt;</translation>
    </message>
    <message>
        <source>%1 shapes inside &lt;svg&gt;</source>
        <translation>%1 formas dentro de &lt;svg&gt;</translation>
    </message>
    <message>
        <source>%1 hidden shape</source>
        <translation>%1 forma oculta</translation>
    </message>
    <message>
        <source>%1 hidden shapes</source>
        <translation>%1 formas ocultas</translation>
    </message>
    <message>
        <source>its definitions</source>
        <translation>sus definiciones</translation>
    </message>
    <message>
        <source>%1 stroke&apos;s colour and width</source>
        <translation>el color y el grosor de %1 trazo</translation>
    </message>
    <message>
        <source>%1 strokes&apos; colours and widths</source>
        <translation>los colores y grosores de %1 trazos</translation>
    </message>
    <message>
        <source>%1 gradient</source>
        <translation>%1 degradado</translation>
    </message>
    <message>
        <source>%1 gradients</source>
        <translation>%1 degradados</translation>
    </message>
    <message>
        <source>the curves of %1 shape</source>
        <translation>las curvas de %1 forma</translation>
    </message>
    <message>
        <source>the curves of %1 shapes</source>
        <translation>las curvas de %1 formas</translation>
    </message>
    <message>
        <source>the points of %1 simplified shape</source>
        <translation>los puntos de %1 forma simplificada</translation>
    </message>
    <message>
        <source>the points of %1 simplified shapes</source>
        <translation>los puntos de %1 formas simplificadas</translation>
    </message>
    <message>
        <source>the holes&apos; own outlines</source>
        <translation>los contornos propios de los huecos</translation>
    </message>
    <message>
        <source>what lies off the page</source>
        <translation>lo que queda fuera de la página</translation>
    </message>
    <message>
        <source>%1 shape left out</source>
        <translation>%1 forma omitida</translation>
    </message>
    <message>
        <source>%1 shapes left out</source>
        <translation>%1 formas omitidas</translation>
    </message>
    <message>
        <source>%1 polygon past the limits</source>
        <translation>%1 polígono más allá de los límites</translation>
    </message>
    <message>
        <source>%1 polygons past the limits</source>
        <translation>%1 polígonos más allá de los límites</translation>
    </message>
    <message>
        <source>its size</source>
        <translation>su tamaño</translation>
    </message>
    <message>
        <source>its compression</source>
        <translation>su compresión</translation>
    </message>
    <message>
        <source>what Fillora does not read of another program&apos;s file</source>
        <translation>lo que Fillora no lee del archivo de otro programa</translation>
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
        <translation>el archivo no contiene ningún dibujo: no es SVG</translation>
    </message>
    <message>
        <source>not an SVG drawing: the file is %1, not svg</source>
        <translation>no es un dibujo SVG: el archivo es %1, no svg</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>it is larger than 16 MiB, the most a drawing&apos;s file can be</source>
        <translation>es mayor de 16 MiB, el máximo para el archivo de un dibujo</translation>
    </message>
    <message>
        <source>a polygon of %1 points: a polygon has at most %2</source>
        <translation>un polígono de %1 puntos: un polígono tiene como máximo %2</translation>
    </message>
    <message>
        <source>it is a compressed SVG file (.svgz), and there is no memory to expand it</source>
        <translation>es un archivo SVG comprimido (.svgz), y no hay memoria para descomprimirlo</translation>
    </message>
    <message>
        <source>it is a compressed SVG file (.svgz) that expands to more than 16 MiB, the most a drawing&apos;s file can be</source>
        <translation>es un archivo SVG comprimido (.svgz) que descomprimido supera 16 MiB, el máximo para el archivo de un dibujo</translation>
    </message>
    <message>
        <source>it is a compressed SVG file (.svgz) that ends before its drawing does</source>
        <translation>es un archivo SVG comprimido (.svgz) que termina antes que su dibujo</translation>
    </message>
    <message>
        <source>it is a compressed SVG file (.svgz) whose compression is damaged (%1)</source>
        <translation>es un archivo SVG comprimido (.svgz) cuya compresión está dañada (%1)</translation>
    </message>
    <message>
        <source>%1: %2 is not a finite number</source>
        <translation>%1: %2 no es un número finito</translation>
    </message>
    <message>
        <source>%1: an arc&apos;s flag, 0 or 1, expected, not &quot;%2&quot;</source>
        <translation>%1: se esperaba un indicador de arco, 0 o 1, no «%2»</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has the unit %3; plain numbers are expected</source>
        <translation>%1: «%2» tiene la unidad %3; se esperan números sin unidad</translation>
    </message>
    <message>
        <source>%1: a number is missing</source>
        <translation>%1: falta un número</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <translation>%1: «%2» no es un número</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; has a decimal comma; SVG writes a decimal point (%3)</source>
        <translation>%1: «%2» tiene coma decimal; SVG escribe punto decimal (%3)</translation>
    </message>
    <message>
        <source>%1: the unit &quot;%2&quot; is not read</source>
        <translation>%1: la unidad «%2» no se lee</translation>
    </message>
    <message>
        <source>path data: %1 is not a path command</source>
        <translation>datos de trayecto: %1 no es una orden de trayecto</translation>
    </message>
    <message>
        <source>path data: a path begins with a moveto (M or m)</source>
        <translation>datos de trayecto: un trayecto empieza con un moveto (M o m)</translation>
    </message>
    <message>
        <source>path data: a number where a command is expected</source>
        <translation>datos de trayecto: un número donde se espera una orden</translation>
    </message>
    <message>
        <source>the point (%1, %2) lies at no finite place once transformed</source>
        <translation>el punto (%1, %2) no queda en ningún lugar finito una vez transformado</translation>
    </message>
    <message>
        <source>first-click: the polygon has only %1 points</source>
        <translation>first-click: el polígono solo tiene %1 puntos</translation>
    </message>
    <message>
        <source>entering: only the last polygon can still be being entered</source>
        <translation>entering: solo el último polígono puede estar aún en entrada</translation>
    </message>
    <message>
        <source>%1: true or false expected, not %2</source>
        <translation>%1: se esperaba true o false, no %2</translation>
    </message>
    <message>
        <source>%1: a number from 1 to %2 expected, not %3</source>
        <translation>%1: se esperaba un número de 1 a %2, no %3</translation>
    </message>
    <message>
        <source>%1: a colour #rrggbb expected, not %2</source>
        <translation>%1: se esperaba un color #rrggbb, no %2</translation>
    </message>
    <message>
        <source>question: aet-row alone, without a row or a vertex</source>
        <translation>question: aet-row sola, sin fila ni vértice</translation>
    </message>
    <message>
        <source>question aet-row: a row from 0 to %1 expected, not %2</source>
        <translation>question aet-row: se esperaba una fila de 0 a %1, no %2</translation>
    </message>
    <message>
        <source>question: a row or a vertex, not both</source>
        <translation>question: una fila o un vértice, no ambos</translation>
    </message>
    <message>
        <source>question: a row or a vertex expected, as row=&quot;120&quot; or vertex=&quot;30,120&quot;</source>
        <translation>question: se esperaba una fila o un vértice, como row=&quot;120&quot; o vertex=&quot;30,120&quot;</translation>
    </message>
    <message>
        <source>question row: a row from 0 to %1 expected, not %2</source>
        <translation>question row: se esperaba una fila de 0 a %1, no %2</translation>
    </message>
    <message>
        <source>question vertex: a point x,y with x from 0 to %1 and y from 0 to %2 expected, not %3</source>
        <translation>question vertex: se esperaba un punto x,y con x de 0 a %1 e y de 0 a %2, no %3</translation>
    </message>
    <message>
        <source>compare: a rule expected: %1</source>
        <translation>compare: se esperaba una regla: %1</translation>
    </message>
    <message>
        <source>compare rule: %1 expected, not %2</source>
        <translation>compare rule: se esperaba %1, no %2</translation>
    </message>
    <message>
        <source>compare rounding: %1 expected, not %2</source>
        <translation>compare rounding: se esperaba %1, no %2</translation>
    </message>
    <message>
        <source>a second fillora:compare: a lesson compares with one rule</source>
        <translation>un segundo fillora:compare: una lección compara con una sola regla</translation>
    </message>
    <message>
        <source>a second fillora:drawing: a file holds one drawing</source>
        <translation>un segundo fillora:drawing: un archivo contiene un solo dibujo</translation>
    </message>
    <message>
        <source>fill polygon: the drawing has %1 closed polygons, not %2</source>
        <translation>fill polygon: el dibujo tiene %1 polígonos cerrados, no %2</translation>
    </message>
    <message>
        <source>points: an x without its y</source>
        <translation>points: una x sin su y</translation>
    </message>
    <message>
        <source>the file ends before the drawing does: it is not well-formed XML</source>
        <translation>el archivo termina antes que el dibujo: no es XML bien formado</translation>
    </message>
    <message>
        <source>not well-formed XML: %1</source>
        <translation>XML mal formado: %1</translation>
    </message>
    <message>
        <source>transform: %1 with %2 numbers</source>
        <translation>transform: %1 con %2 números</translation>
    </message>
    <message>
        <source>transform: %1 is not a transform</source>
        <translation>transform: %1 no es una transformación</translation>
    </message>
    <message>
        <source>transform: %1( is not closed</source>
        <translation>transform: %1( no está cerrado</translation>
    </message>
    <message>
        <source>viewBox: four numbers expected, not more</source>
        <translation>viewBox: se esperaban cuatro números, no más</translation>
    </message>
    <message>
        <source>viewBox: its width and height must be greater than 0</source>
        <translation>viewBox: su anchura y altura deben ser mayores que 0</translation>
    </message>
    <message>
        <source>%1: must not be negative</source>
        <translation>%1: no debe ser negativo</translation>
    </message>
</context>
<context>
    <name>TDockFrame</name>
    <message>
        <source>%1: drag out or double-click to float it in a window of its own</source>
        <translation>%1: arrástrelo fuera o haga doble clic para ponerlo en una ventana propia</translation>
    </message>
    <message>
        <source>Float it in a window of its own</source>
        <translation>Ponerlo en una ventana propia</translation>
    </message>
    <message>
        <source>Close it</source>
        <translation>Cerrarlo</translation>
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
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Apply for all </source>
        <translation>Todos los </translation>
    </message>
    <message>
        <source>objects</source>
        <translation>objetos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Barrido</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Right click closes the polygon. Backspace removes the last point, Esc the whole polygon.</source>
        <translation>El clic derecho cierra el polígono. Retroceso quita el último punto, Esc todo el polígono.</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>Fillora help</source>
        <translation>Ayuda de Fillora</translation>
    </message>
</context>
<context>
    <name>VertexTable</name>
    <message>
        <source>A polygon keeps at least three vertices: this one has no vertex to spare.</source>
        <translation>Un polígono conserva al menos tres vértices: a este no le sobra ninguno.</translation>
    </message>
    <message>
        <source>(%1, %2) is off the drawing area: x goes from 0 to %3, y from 0 to %4.</source>
        <translation>(%1, %2) está fuera del área de dibujo: x va de 0 a %3, y de 0 a %4.</translation>
    </message>
    <message>
        <source>No room for another point: all %1 records are in use.</source>
        <translation>No hay sitio para otro punto: los %1 registros están en uso.</translation>
    </message>
    <message>
        <source>This polygon has %1 vertices, the most it can have.</source>
        <translation>Este polígono tiene %1 vértices, el máximo posible.</translation>
    </message>
</context>
<context>
    <name>VertexTablePanel</name>
    <message>
        <source>x and y are whole numbers of pixels on the drawing area.</source>
        <translation>x e y son números enteros de píxeles en el área de dibujo.</translation>
    </message>
    <message>
        <source>bounding box (%1, %2) to (%3, %4)</source>
        <translation>rectángulo envolvente de (%1, %2) a (%3, %4)</translation>
    </message>
    <message>
        <source>; being entered</source>
        <translation>; en entrada</translation>
    </message>
    <message>
        <source>; not in the polygon table yet</source>
        <translation>; aún no está en la tabla de polígonos</translation>
    </message>
    <message>
        <source>separator</source>
        <translation>separador</translation>
    </message>
    <message>
        <source>start</source>
        <translation>inicio</translation>
    </message>
    <message>
        <source>moved by the fill&apos;s rotation</source>
        <translation>movido por la rotación del relleno</translation>
    </message>
    <message>
        <source>&amp;Vertex table</source>
        <translation>Tabla de &amp;vértices</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Cuadrícula</translation>
    </message>
    <message>
        <source>&amp;Snap to the grid</source>
        <translation>&amp;Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Grid shown, every %1 pixels.</source>
        <translation>Cuadrícula visible, cada %1 píxeles.</translation>
    </message>
    <message>
        <source>Grid hidden.</source>
        <translation>Cuadrícula oculta.</translation>
    </message>
    <message>
        <source>Snap to the grid on: every %1 pixels.</source>
        <translation>Ajuste a la cuadrícula activado: cada %1 píxeles.</translation>
    </message>
    <message>
        <source>Snap to the grid off.</source>
        <translation>Ajuste a la cuadrícula desactivado.</translation>
    </message>
    <message>
        <source>Vertex table</source>
        <translation>Tabla de vértices</translation>
    </message>
    <message>
        <source>Vertices</source>
        <translation>Vértices</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Insert after</source>
        <translation>Insertar después</translation>
    </message>
    <message>
        <source>A vertex after the one selected, halfway to the next (Ins)</source>
        <translation>Un vértice tras el seleccionado, a medio camino del siguiente (Insert)</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>The vertex selected removed, of a polygon of more than three (Del)</source>
        <translation>Quita el vértice seleccionado, de un polígono de más de tres (Supr)</translation>
    </message>
    <message>
        <source>Polygon table</source>
        <translation>Tabla de polígonos</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>A grid over the drawing area, on screen only (Ctrl+G)</source>
        <translation>Una cuadrícula sobre el área de dibujo, solo en pantalla (Ctrl+G)</translation>
    </message>
    <message>
        <source>%1 pixels</source>
        <translation>%1 píxeles</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Clicks, drags and typed points go to the nearest grid point (Ctrl+Shift+G)</source>
        <translation>Los clics, arrastres y puntos escritos van al punto de cuadrícula más cercano (Ctrl+Mayús+G)</translation>
    </message>
    <message>
        <source>Polygon %1</source>
        <translation>Polígono %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1 free records</source>
        <translation>%1 registros libres</translation>
    </message>
    <message>
        <source>The vertex table as the program holds it: double-click an x or a y, or press F2, to type a new value; Enter applies it, Esc cancels</source>
        <translation>La tabla de vértices tal como la guarda el programa: doble clic en una x o una y, o F2, para escribir un valor nuevo; Intro lo aplica, Esc cancela</translation>
    </message>
    <message>
        <source>The polygon table: each polygon&apos;s first record, its count of records and its bounding box</source>
        <translation>La tabla de polígonos: el primer registro de cada polígono, su número de registros y su rectángulo envolvente</translation>
    </message>
    <message>
        <source>The grid&apos;s spacing, in pixels</source>
        <translation>La separación de la cuadrícula, en píxeles</translation>
    </message>
</context>
<context>
    <name>ViewCommands</name>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Actual size (1×)</source>
        <translation>&amp;Tamaño real (1×)</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>A&amp;justar</translation>
    </message>
    <message>
        <source>Pixel &amp;grid (from 4×)</source>
        <translation>&amp;Cuadrícula de píxeles (desde 4×)</translation>
    </message>
    <message>
        <source>Full &amp;screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Larger text</source>
        <translation>Texto &amp;más grande</translation>
    </message>
    <message>
        <source>S&amp;maller text</source>
        <translation>Texto más &amp;pequeño</translation>
    </message>
    <message>
        <source>Fit: %1×</source>
        <translation>Ajustado: %1×</translation>
    </message>
    <message>
        <source>Zoom %1×</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System language</source>
        <translation>Idioma del &amp;sistema</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Export &amp;worksheet…</source>
        <translation>Exportar &amp;hoja de trabajo…</translation>
    </message>
    <message>
        <source>&amp;Print worksheet…</source>
        <translation>Im&amp;primir hoja de trabajo…</translation>
    </message>
</context>
</TS>
