<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AetQuiz</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>edge %1</source>
        <translation>arista %1</translation>
    </message>
    <message>
        <source>%1, edge %2</source>
        <translation>%1, arista %2</translation>
    </message>
    <message>
        <source>Which edges are active on row %1?</source>
        <translation>¿Qué aristas están activas en la línea %1?</translation>
    </message>
    <message>
        <source>What is edge %1&apos;s x on row %2?</source>
        <translation>¿Cuál es la x de la arista %1 en la línea %2?</translation>
    </message>
    <message>
        <source>Which entries leave the AET after row %1?</source>
        <translation>¿Qué entradas salen de la AET después de la línea %1?</translation>
    </message>
    <message>
        <source>Right: %1 leave after row %2: their lower row is %3, which they do not cover.</source>
        <translation>Correcto: %1 salen después de la línea %2: su línea inferior es %3, que ya no cubren.</translation>
    </message>
    <message>
        <source>Wrong: %1 leave after row %2: their lower row is %3, which they do not cover.</source>
        <translation>Incorrecto: %1 salen después de la línea %2: su línea inferior es %3, que ya no cubren.</translation>
    </message>
    <message>
        <source>Right: %1 are active on row %2: the row lies from their upper end down to, not including, their lower end.</source>
        <translation>Correcto: %1 están activas en la línea %2: la línea está entre su extremo superior y su extremo inferior, sin incluir este.</translation>
    </message>
    <message>
        <source>Wrong: %1 are active on row %2: the row lies from their upper end down to, not including, their lower end.</source>
        <translation>Incorrecto: %1 están activas en la línea %2: la línea está entre su extremo superior y su extremo inferior, sin incluir este.</translation>
    </message>
    <message>
        <source>%1 You picked %2.</source>
        <translation>%1 Elegiste %2.</translation>
    </message>
    <message>
        <source>Wrong: the edge is not active on row %1.</source>
        <translation>Incorrecto: la arista no está activa en la línea %1.</translation>
    </message>
    <message>
        <source>Right: edge %1 lies at x = %2 on row %3: its x on row %4 plus 1/m.</source>
        <translation>Correcto: la arista %1 está en x = %2 en la línea %3: su x en la línea %4 más 1/m.</translation>
    </message>
    <message>
        <source>Wrong: edge %1 lies at x = %2 on row %3: its x on row %4 plus 1/m.</source>
        <translation>Incorrecto: la arista %1 está en x = %2 en la línea %3: su x en la línea %4 más 1/m.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is no number: type 134 3/4, 539/4 or 134.75.</source>
        <translation>%1 «%2» no es un número: escribe 134 3/4, 539/4 o 134,75.</translation>
    </message>
    <message>
        <source>%1 leave after row %2: their lower row is %3, which they do not cover.</source>
        <translation>%1 salen después de la línea %2: su línea inferior es %3, que ya no cubren.</translation>
    </message>
    <message>
        <source>%1 are active on row %2: the row lies from their upper end down to, not including, their lower end.</source>
        <translation>%1 están activas en la línea %2: la línea está entre su extremo superior y su extremo inferior, sin incluir este.</translation>
    </message>
    <message>
        <source>edge %1 lies at x = %2 on row %3: its x on row %4 plus 1/m.</source>
        <translation>la arista %1 está en x = %2 en la línea %3: su x en la línea %4 más 1/m.</translation>
    </message>
</context>
<context>
    <name>ComparePanel</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Rule:</source>
        <translation>Regla:</translation>
    </message>
    <message>
        <source>Rounding:</source>
        <translation>Redondeo:</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source> Row %1 under %2: crossings %3; runs %4. %5.</source>
        <translation> Línea %1 con %2: puntos de cruce %3; tramos %4. %5.</translation>
    </message>
    <message>
        <source> The same columns are painted all the same.</source>
        <translation> Aun así se pintan las mismas columnas.</translation>
    </message>
    <message>
        <source> Row %1 is the same under both.</source>
        <translation> La línea %1 es igual con ambas.</translation>
    </message>
</context>
<context>
    <name>EdgeCase</name>
    <message>
        <source>the lowest vertex (the leftmost of them): the first edge rises from it and is kept whole; its row is the bottom row, which is not scanned</source>
        <translation>el vértice más bajo (el de más a la izquierda): la primera arista sube desde él y se toma entera; su línea es la inferior, que no se barre</translation>
    </message>
    <message>
        <source>the lowest vertex (the leftmost of them): the first edge runs level along the bottom row and is kept whole; the bottom row is not scanned</source>
        <translation>el vértice más bajo (el de más a la izquierda): la primera arista va horizontal por la línea inferior y se toma entera; la línea inferior no se barre</translation>
    </message>
    <message>
        <source>the lowest vertex, repeated by the next one: the first edge has no length and is kept whole; the bottom row is not scanned</source>
        <translation>el vértice más bajo, repetido por el siguiente: la primera arista no tiene longitud y se toma entera; la línea inferior no se barre</translation>
    </message>
    <message>
        <source>repeated by the next vertex: the edge between them has no length and is left out; the repeat decides what this row meets</source>
        <translation>repetido por el vértice siguiente: la arista entre ambos no tiene longitud y se omite; la repetición decide qué corta esta línea</translation>
    </message>
    <message>
        <source>starts a level edge: left out; the vertex at the other end of the level stretch decides what this row meets</source>
        <translation>empieza una arista horizontal: se omite; el vértice del otro extremo del segmento horizontal decide qué corta esta línea</translation>
    </message>
    <message>
        <source>starts a level edge along the top row: left out; the top row is not scanned</source>
        <translation>empieza una arista horizontal por la línea superior: se omite; la línea superior no se barre</translation>
    </message>
    <message>
        <source>starts a level edge along the bottom row: left out; the bottom row is not scanned</source>
        <translation>empieza una arista horizontal por la línea inferior: se omite; la línea inferior no se barre</translation>
    </message>
    <message>
        <source>level with every vertex back to the lowest one, on the bottom row: the edge rises from it and is kept whole; the bottom row is not scanned</source>
        <translation>a la misma altura que todos los vértices hasta el más bajo, en la línea inferior: la arista sube desde él y se toma entera; la línea inferior no se barre</translation>
    </message>
    <message>
        <source>the outline goes down through this vertex: the edge starts one row below it, so this row meets the outline once here, on the edge coming in</source>
        <translation>el contorno baja por este vértice: la arista empieza una línea más abajo, así que esta línea corta el contorno aquí una vez, en la arista que llega</translation>
    </message>
    <message>
        <source>ends a level step on the way down: the edge starts one row below it, so this row meets the outline once, where the level step begins</source>
        <translation>termina un escalón horizontal al bajar: la arista empieza una línea más abajo, así que esta línea corta el contorno una vez, donde empieza el escalón</translation>
    </message>
    <message>
        <source>the outline goes up through this vertex: the edge starts one row above it, so this row meets the outline once here, on the edge coming in</source>
        <translation>el contorno sube por este vértice: la arista empieza una línea más arriba, así que esta línea corta el contorno aquí una vez, en la arista que llega</translation>
    </message>
    <message>
        <source>ends a level step on the way up: the edge starts one row above it, so this row meets the outline once, where the level step begins</source>
        <translation>termina un escalón horizontal al subir: la arista empieza una línea más arriba, así que esta línea corta el contorno una vez, donde empieza el escalón</translation>
    </message>
    <message>
        <source>lower than both neighbours: the edge is kept whole, so this row meets the outline twice here, once on each edge</source>
        <translation>más bajo que sus dos vecinos: la arista se toma entera, así que esta línea corta el contorno aquí dos veces, una en cada arista</translation>
    </message>
    <message>
        <source>ends a level edge lower than the outline on both sides: the edge is kept whole, so this row meets the outline at both ends of the level edge</source>
        <translation>termina una arista horizontal más baja que el contorno a ambos lados: la arista se toma entera, así que esta línea corta el contorno en ambos extremos de la arista horizontal</translation>
    </message>
    <message>
        <source>lower than both neighbours, on the bottom row: the edge is kept whole; the bottom row is not scanned</source>
        <translation>más bajo que sus dos vecinos, en la línea inferior: la arista se toma entera; la línea inferior no se barre</translation>
    </message>
    <message>
        <source>ends a level edge along the bottom row: the edge rises from it and is kept whole; the bottom row is not scanned</source>
        <translation>termina una arista horizontal por la línea inferior: la arista sube desde él y se toma entera; la línea inferior no se barre</translation>
    </message>
    <message>
        <source>higher than both neighbours: the edge is kept whole, so this row meets the outline twice here, once on each edge</source>
        <translation>más alto que sus dos vecinos: la arista se toma entera, así que esta línea corta el contorno aquí dos veces, una en cada arista</translation>
    </message>
    <message>
        <source>ends a level edge higher than the outline on both sides: the edge is kept whole, so this row meets the outline at both ends of the level edge</source>
        <translation>termina una arista horizontal más alta que el contorno a ambos lados: la arista se toma entera, así que esta línea corta el contorno en ambos extremos de la arista horizontal</translation>
    </message>
    <message>
        <source>higher than both neighbours, on the top row: the edge is kept whole; the top row is not scanned</source>
        <translation>más alto que sus dos vecinos, en la línea superior: la arista se toma entera; la línea superior no se barre</translation>
    </message>
    <message>
        <source>ends a level edge along the top row: the edge goes down from it and is kept whole; the top row is not scanned</source>
        <translation>termina una arista horizontal por la línea superior: la arista baja desde él y se toma entera; la línea superior no se barre</translation>
    </message>
    <message>
        <source>level with the lowest vertex: the closing edge runs along the bottom row back to it and is kept whole; the bottom row is not scanned</source>
        <translation>a la altura del vértice más bajo: la arista de cierre vuelve a él por la línea inferior y se toma entera; la línea inferior no se barre</translation>
    </message>
    <message>
        <source>repeats the lowest vertex: the closing edge has no length and is kept whole; the bottom row is not scanned</source>
        <translation>repite el vértice más bajo: la arista de cierre no tiene longitud y se toma entera; la línea inferior no se barre</translation>
    </message>
    <message>
        <source>the outline goes down through this vertex: kept whole, the row meets the outline twice here</source>
        <translation>el contorno baja por este vértice: se toma entera, la línea corta el contorno aquí dos veces</translation>
    </message>
    <message>
        <source>the outline goes up through this vertex: kept whole, the row meets the outline twice here</source>
        <translation>el contorno sube por este vértice: se toma entera, la línea corta el contorno aquí dos veces</translation>
    </message>
    <message>
        <source>level with the vertex before, the edge leaves downward: kept whole</source>
        <translation>a la altura del vértice anterior, la arista sale hacia abajo: se toma entera</translation>
    </message>
    <message>
        <source>level with the vertex before, the edge rises: left out</source>
        <translation>a la altura del vértice anterior, la arista sube: se omite</translation>
    </message>
    <message>
        <source>the closing edge lies on the bottom row after an edge that comes down: shortened by that row it meets no row at all, so it is left out</source>
        <translation>la arista de cierre está en la línea inferior tras una arista que baja: acortada en esa línea no corta ninguna línea, así que se omite</translation>
    </message>
</context>
<context>
    <name>EdgeTable</name>
    <message>
        <source>Pair</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Rule case</source>
        <translation>Caso de la regla</translation>
    </message>
    <message>
        <source>%1, closing edge: %2</source>
        <translation>%1, arista de cierre: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, closing edge: shown after Check</source>
        <translation>%1, arista de cierre: se muestra tras «Comprobar»</translation>
    </message>
    <message>
        <source>%1: shown after Check</source>
        <translation>%1: se muestra tras «Comprobar»</translation>
    </message>
</context>
<context>
    <name>EdgeTablesPanel</name>
    <message>
        <source>edge %1 (%2, %3, %4)</source>
        <translation>arista %1 (%2, %3, %4)</translation>
    </message>
    <message>
        <source>edge %1</source>
        <translation>arista %1</translation>
    </message>
    <message>
        <source>edge %1: %2 to %3</source>
        <translation>arista %1: de %2 a %3</translation>
    </message>
    <message>
        <source>The edge tables are shown again when the exercise is over.</source>
        <translation>Las tablas de aristas se muestran de nuevo al terminar el ejercicio.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Play steps</source>
        <translation>Reproducir pasos</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>x as a fraction, 134 3/4 or 539/4, or a decimal, 134.75</source>
        <translation>x como fracción, 134 3/4 o 539/4, o como decimal, 134,75</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Otra pregunta</translation>
    </message>
    <message>
        <source>Edge table (ET)</source>
        <translation>Tabla de aristas (ET)</translation>
    </message>
    <message>
        <source>A bucket a row, each entry (lower row, x, 1/m)</source>
        <translation>Una cubeta por línea, cada entrada (línea inferior, x, 1/m)</translation>
    </message>
    <message>
        <source>Bucket</source>
        <translation>Cubeta</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Arista</translation>
    </message>
    <message>
        <source>(lower, x, 1/m)</source>
        <translation>(inferior, x, 1/m)</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>1/m</source>
        <translation>1/m</translation>
    </message>
    <message>
        <source>Lower row</source>
        <translation>Línea inferior</translation>
    </message>
    <message>
        <source>Leaves</source>
        <translation>Sale</translation>
    </message>
    <message>
        <source>Pause steps</source>
        <translation>Pausar pasos</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>línea %1</translation>
    </message>
    <message>
        <source>Active edge table (AET)</source>
        <translation>Tabla de aristas activas (AET)</translation>
    </message>
    <message>
        <source>after the sort, x on this row</source>
        <translation>tras ordenar, x en esta línea</translation>
    </message>
    <message>
        <source>after taking in</source>
        <translation>tras añadir</translation>
    </message>
    <message>
        <source>after dropping</source>
        <translation>tras quitar</translation>
    </message>
    <message>
        <source>after adding 1/m, x on row %1</source>
        <translation>tras sumar 1/m, x en la línea %1</translation>
    </message>
    <message>
        <source>Active edge table (AET) at row %1, %2</source>
        <translation>Tabla de aristas activas (AET) en la línea %1, %2</translation>
    </message>
    <message>
        <source>after this row</source>
        <translation>tras esta línea</translation>
    </message>
    <message>
        <source>Take in: nothing, no edge starts on row %1</source>
        <translation>Añadir: nada, ninguna arista empieza en la línea %1</translation>
    </message>
    <message>
        <source>Take in: %1</source>
        <translation>Añadir: %1</translation>
    </message>
    <message>
        <source>Drop: nothing, no edge ends on row %1</source>
        <translation>Quitar: nada, ninguna arista termina en la línea %1</translation>
    </message>
    <message>
        <source>Drop: %1, lower row %2 reached</source>
        <translation>Quitar: %1, alcanzada la línea inferior %2</translation>
    </message>
    <message>
        <source>Sort: into x order, %1</source>
        <translation>Ordenar: por x, %1</translation>
    </message>
    <message>
        <source>Sort: already in x order</source>
        <translation>Ordenar: ya están ordenadas por x</translation>
    </message>
    <message>
        <source>Pair and fill: nothing: the top row is the outline&apos;s</source>
        <translation>Emparejar y rellenar: nada: la línea superior es del contorno</translation>
    </message>
    <message>
        <source>Pair and fill: nothing painted</source>
        <translation>Emparejar y rellenar: no se pinta nada</translation>
    </message>
    <message>
        <source>Pair and fill: paints %1</source>
        <translation>Emparejar y rellenar: pinta %1</translation>
    </message>
    <message>
        <source>edge %1 to %2</source>
        <translation>arista %1 a %2</translation>
    </message>
    <message>
        <source>Add 1/m: nothing active</source>
        <translation>Sumar 1/m: nada activo</translation>
    </message>
    <message>
        <source>Add 1/m: %1</source>
        <translation>Sumar 1/m: %1</translation>
    </message>
    <message>
        <source>%1 Edge tables: %2 of %3 right.</source>
        <translation>%1 Tablas de aristas: %2 de %3 correctas.</translation>
    </message>
</context>
<context>
    <name>Exercise</name>
    <message>
        <source>no pairs</source>
        <translation>0 pares</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>%1 pairs</source>
        <translation>%1 pares</translation>
    </message>
    <message>
        <source>no crossings</source>
        <translation>0 puntos de cruce</translation>
    </message>
    <message>
        <source>1 crossing</source>
        <translation>1 punto de cruce</translation>
    </message>
    <message>
        <source>%1 crossings</source>
        <translation>%1 puntos de cruce</translation>
    </message>
    <message>
        <source>no runs</source>
        <translation>0 tramos</translation>
    </message>
    <message>
        <source>1 run</source>
        <translation>1 tramo</translation>
    </message>
    <message>
        <source>%1 runs</source>
        <translation>%1 tramos</translation>
    </message>
    <message>
        <source>1 mark</source>
        <translation>1 marca</translation>
    </message>
    <message>
        <source>%1 marks</source>
        <translation>%1 marcas</translation>
    </message>
    <message>
        <source>not at all</source>
        <translation>ninguna vez</translation>
    </message>
    <message>
        <source>once</source>
        <translation>una vez</translation>
    </message>
    <message>
        <source>twice</source>
        <translation>dos veces</translation>
    </message>
    <message>
        <source>%1 times</source>
        <translation>%1 veces</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Closing edge from %1: %2.</source>
        <translation>Arista de cierre desde %1: %2.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>The row meets the outline %1 at %2.</source>
        <translation>La línea corta el contorno %1 en %2.</translation>
    </message>
    <message>
        <source>The row meets the outline %1 along the level stretch %2 to %3.</source>
        <translation>La línea corta el contorno %1 a lo largo del segmento horizontal de %2 a %3.</translation>
    </message>
    <message>
        <source>closing edge from %1: %2</source>
        <translation>arista de cierre desde %1: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Right: the row meets no edge.</source>
        <translation>Correcto: la línea no corta ninguna arista.</translation>
    </message>
    <message>
        <source>Right: both crossings marked.</source>
        <translation>Correcto: marcados los dos puntos de cruce.</translation>
    </message>
    <message>
        <source>Right: all %1 crossings marked.</source>
        <translation>Correcto: marcados los %1 puntos de cruce.</translation>
    </message>
    <message>
        <source>no marks</source>
        <translation>ninguna marca</translation>
    </message>
    <message>
        <source>%1 of %2 right</source>
        <translation>%1 de %2 correctas</translation>
    </message>
    <message>
        <source>Wrong: %1.</source>
        <translation>Incorrecto: %1.</translation>
    </message>
    <message>
        <source>Wrong: %1, %2 missed.</source>
        <translation>Incorrecto: %1; sin marcar: %2.</translation>
    </message>
    <message>
        <source>Row %1 meets %2: %3, %4.</source>
        <translation>La línea %1 corta %2: %3, %4.</translation>
    </message>
    <message>
        <source>Row %1 meets %2 (%3): %4, %5.</source>
        <translation>La línea %1 corta %2 (%3): %4, %5.</translation>
    </message>
    <message>
        <source>The vertex rule&apos;s case at %1 is asked next.</source>
        <translation>A continuación se pregunta el caso de la regla del vértice en %1.</translation>
    </message>
    <message>
        <source>The vertex rule&apos;s cases at %1 are asked next.</source>
        <translation>A continuación se preguntan los casos de la regla del vértice en %1.</translation>
    </message>
    <message>
        <source>Right: that is the case.</source>
        <translation>Correcto: ese es el caso.</translation>
    </message>
    <message>
        <source>Wrong: that is not the case.</source>
        <translation>Incorrecto: ese no es el caso.</translation>
    </message>
    <message>
        <source>Row %1 is the top row, which the fill does not scan.</source>
        <translation>La línea %1 es la superior, que el relleno no barre.</translation>
    </message>
    <message>
        <source>Row %1 is the bottom row, which the fill does not scan.</source>
        <translation>La línea %1 es la inferior, que el relleno no barre.</translation>
    </message>
    <message>
        <source>Row %1: the top row, not scanned.</source>
        <translation>Línea %1: la superior, no se barre.</translation>
    </message>
    <message>
        <source>Row %1: the bottom row, not scanned.</source>
        <translation>Línea %1: la inferior, no se barre.</translation>
    </message>
    <message>
        <source>Row %1: above the polygon.</source>
        <translation>Línea %1: por encima del polígono.</translation>
    </message>
    <message>
        <source>Row %1: below the polygon.</source>
        <translation>Línea %1: por debajo del polígono.</translation>
    </message>
    <message>
        <source>Row %1: crossings %2, %3; the edges at V%4 do not meet it.</source>
        <translation>Línea %1: puntos de cruce %2, %3; las aristas de V%4 no la cortan.</translation>
    </message>
    <message>
        <source>Row %1: crossings %2, %3; the edges at V%4 meet it %5, at %6.</source>
        <translation>Línea %1: puntos de cruce %2, %3; las aristas de V%4 la cortan %5, en %6.</translation>
    </message>
    <message>
        <source>runs %1</source>
        <translation>tramos %1</translation>
    </message>
    <message>
        <source>%1 Type it as a fraction or a decimal, then Check.</source>
        <translation>%1 Escríbelo como fracción o decimal y luego «Comprobar».</translation>
    </message>
    <message>
        <source>%1 Pick each such edge, then Check.</source>
        <translation>%1 Elige cada una de esas aristas y luego «Comprobar».</translation>
    </message>
    <message>
        <source>Where does row %1 meet the outline? Mark each crossing, then Check.</source>
        <translation>¿Dónde corta la línea %1 el contorno? Marca cada punto de cruce y luego «Comprobar».</translation>
    </message>
    <message>
        <source>Which case does the vertex rule give the closing edge, leaving %1?</source>
        <translation>¿Qué caso da la regla del vértice a la arista de cierre, que sale de %1?</translation>
    </message>
    <message>
        <source>Which case does the vertex rule give the edge leaving %1?</source>
        <translation>¿Qué caso da la regla del vértice a la arista que sale de %1?</translation>
    </message>
    <message>
        <source>Crossings: %1 of %2 rows right; rule: %3 of %4; edge tables: %5 of %6</source>
        <translation>Puntos de cruce: %1 de %2 líneas bien; regla: %3 de %4; tablas de aristas: %5 de %6</translation>
    </message>
    <message>
        <source>Crossings: %1 of %2 rows right; rule: %3 of %4</source>
        <translation>Puntos de cruce: %1 de %2 líneas bien; regla: %3 de %4</translation>
    </message>
</context>
<context>
    <name>ExerciseBar</name>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Otra pregunta</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copiar resultados</translation>
    </message>
</context>
<context>
    <name>ExercisePanel</name>
    <message>
        <source>x, as 134 3/4, 539/4 or 134.75</source>
        <translation>x, como 134 3/4, 539/4 o 134,75</translation>
    </message>
    <message>
        <source>Type the x first, as a fraction or a decimal.</source>
        <translation>Escribe primero la x, como fracción o decimal.</translation>
    </message>
    <message>
        <source>Choose a case first: press its digit, 1 to %1, or click it.</source>
        <translation>Elige primero un caso: pulsa su número, del 1 al %1, o haz clic en él.</translation>
    </message>
    <message>
        <source>This question asks for a number: type it in the answer box.</source>
        <translation>Esta pregunta pide un número: escríbelo en la casilla de respuesta.</translation>
    </message>
    <message>
        <source>This question asks for edges: tick them in the list.</source>
        <translation>Esta pregunta pide aristas: márcalas en la lista.</translation>
    </message>
    <message>
        <source>This question asks for a case: press its digit, or click it.</source>
        <translation>Esta pregunta pide un caso: pulsa su número o haz clic en él.</translation>
    </message>
    <message>
        <source>Checked: N asks the next question.</source>
        <translation>Comprobado: N hace la siguiente pregunta.</translation>
    </message>
    <message>
        <source>Mark the crossings on row %1, the row framed in orange.</source>
        <translation>Marca los puntos de cruce en la línea %1, la enmarcada en naranja.</translation>
    </message>
    <message>
        <source>Column %1 of row %2, %3: Space marks or unmarks it, Shift+Space marks it twice; Enter checks.</source>
        <translation>Columna %1 de la línea %2, %3: Espacio la marca o desmarca, Mayús+Espacio la marca dos veces; Intro comprueba.</translation>
    </message>
    <message>
        <source>not marked</source>
        <translation>sin marcar</translation>
    </message>
    <message>
        <source>marked</source>
        <translation>marcada</translation>
    </message>
    <message>
        <source>marked twice</source>
        <translation>marcada dos veces</translation>
    </message>
    <message>
        <source>The results were copied to the clipboard: 1 question, a header line first.</source>
        <translation>Los resultados se copiaron al portapapeles: 1 pregunta, con una línea de cabecera primero.</translation>
    </message>
    <message>
        <source>The results were copied to the clipboard: %1 questions, a header line first.</source>
        <translation>Los resultados se copiaron al portapapeles: %1 preguntas, con una línea de cabecera primero.</translation>
    </message>
    <message>
        <source>No row of this polygon to ask about.</source>
        <translation>Este polígono no tiene ninguna línea por la que preguntar.</translation>
    </message>
    <message>
        <source>N asks the next question.</source>
        <translation>N hace la siguiente pregunta.</translation>
    </message>
    <message>
        <source>Click a pixel of row %1 in the picture to mark a crossing there, Shift+click to mark it twice (or Left and Right move along it, Space marks); Enter checks, N asks the next question.</source>
        <translation>Haz clic en un píxel de la línea %1 en la imagen para marcar allí un punto de cruce, Mayús+clic lo marca dos veces (o Izquierda y Derecha se mueven por ella, Espacio marca); Intro comprueba, N hace la siguiente pregunta.</translation>
    </message>
    <message>
        <source>Type x in the box (Tab reaches it): a whole number, a fraction, a mixed fraction or a decimal to the nearest 0.01; Enter checks, N asks the next question.</source>
        <translation>Escribe x en la casilla (Tab llega a ella): un número entero, una fracción, un número mixto o un decimal con precisión de 0,01; Intro comprueba, N hace la siguiente pregunta.</translation>
    </message>
    <message>
        <source>Tick each such edge in the list (Tab reaches it, Space ticks); Enter checks, N asks the next question.</source>
        <translation>Marca cada una de esas aristas en la lista (Tab llega a ella, Espacio marca); Intro comprueba, N hace la siguiente pregunta.</translation>
    </message>
    <message>
        <source>Press the digit of the case, or click it; Enter checks, N asks the next question.</source>
        <translation>Pulsa el número del caso o haz clic en él; Intro comprueba, N hace la siguiente pregunta.</translation>
    </message>
    <message>
        <source>%1 marked &amp;nbsp; %2 right &amp;nbsp; %3 wrong &amp;nbsp; %4 missed</source>
        <translation>%1 marcado &amp;nbsp; %2 correcto &amp;nbsp; %3 incorrecto &amp;nbsp; %4 sin marcar</translation>
    </message>
    <message>
        <source>Case %1</source>
        <translation>Caso %1</translation>
    </message>
    <message>
        <source>Key: %1.</source>
        <translation>Tecla: %1.</translation>
    </message>
    <message>
        <source>edge %1: (%2, %3) to (%4, %5)</source>
        <translation>arista %1: de (%2, %3) a (%4, %5)</translation>
    </message>
    <message>
        <source>Drag to move the picture, turn the wheel to zoom; C brings the vertex back to the middle.</source>
        <translation>Arrastra para mover la imagen, gira la rueda para ampliar; C devuelve el vértice al centro.</translation>
    </message>
    <message>
        <source>Drag to move the picture, turn the wheel to zoom; C moves along the row.</source>
        <translation>Arrastra para mover la imagen, gira la rueda para ampliar; C avanza por la línea.</translation>
    </message>
    <message>
        <source>Drag to move the picture, turn the wheel to zoom; C centres the next mark or crossing when they do not all fit.</source>
        <translation>Arrastra para mover la imagen, gira la rueda para ampliar; C centra la siguiente marca o punto de cruce cuando no caben todos.</translation>
    </message>
    <message>
        <source>Click a pixel of row %1 to mark a crossing there, Shift+click to mark it twice; or Left and Right move the column cursor along it, Space marks. Drag to move the picture, turn the wheel to zoom; C moves along the row.</source>
        <translation>Haz clic en un píxel de la línea %1 para marcar allí un punto de cruce, Mayús+clic lo marca dos veces; o Izquierda y Derecha mueven el cursor de columna por ella, Espacio marca. Arrastra para mover la imagen, gira la rueda para ampliar; C avanza por la línea.</translation>
    </message>
</context>
<context>
    <name>FillChoice</name>
    <message>
        <source>Fillora&apos;s rule</source>
        <translation>Regla de Fillora</translation>
    </message>
    <message>
        <source>Previous vertex only</source>
        <translation>Solo el vértice anterior</translation>
    </message>
    <message>
        <source>No shortening</source>
        <translation>Sin acortar</translation>
    </message>
    <message>
        <source>Shortened start as a new point</source>
        <translation>Inicio acortado, punto nuevo</translation>
    </message>
    <message>
        <source>Textbook edge tables</source>
        <translation>Tablas de aristas del libro</translation>
    </message>
    <message>
        <source>Toward the edge&apos;s first point</source>
        <translation>Hacia el inicio de la arista</translation>
    </message>
    <message>
        <source>To the nearest column</source>
        <translation>A la columna más cercana</translation>
    </message>
    <message>
        <source>Pixel centres</source>
        <translation>Centros de píxel</translation>
    </message>
    <message>
        <source>toward the edge&apos;s first point</source>
        <translation>hacia el inicio de la arista</translation>
    </message>
    <message>
        <source>to the nearest column</source>
        <translation>a la columna más cercana</translation>
    </message>
    <message>
        <source>pixel centres</source>
        <translation>centros de píxel</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>PNG images (*.png);;JPEG images (*.jpg *.jpeg);;BMP images (*.bmp)</source>
        <translation>Imágenes PNG (*.png);;Imágenes JPEG (*.jpg *.jpeg);;Imágenes BMP (*.bmp)</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1: %2</source>
        <translation>No se pudo guardar la imagen en %1: %2</translation>
    </message>
</context>
<context>
    <name>RowSteps</name>
    <message>
        <source>Previous row</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Next row</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Previous vertex row</source>
        <translation>Vértice arriba</translation>
    </message>
    <message>
        <source>Next vertex row</source>
        <translation>Vértice abajo</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source> rows/s</source>
        <translation> líneas/s</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>RowTexts</name>
    <message>
        <source>Row %1 (rows %2 to %3)</source>
        <translation>Línea de barrido %1 (líneas %2 a %3)</translation>
    </message>
    <message>
        <source>Fillora&apos;s rule, crossings as found: %1</source>
        <translation>Regla de Fillora, puntos de cruce según se hallan: %1</translation>
    </message>
    <message>
        <source>Crossings as found: %1</source>
        <translation>Puntos de cruce según se hallan: %1</translation>
    </message>
    <message>
        <source>Sorted: %1</source>
        <translation>Ordenados: %1</translation>
    </message>
    <message>
        <source>Two or fewer crossings: not sorted</source>
        <translation>Dos puntos de cruce o menos: sin ordenar</translation>
    </message>
    <message>
        <source>Runs painted: %1</source>
        <translation>Tramos pintados: %1</translation>
    </message>
    <message>
        <source>No rows to scan</source>
        <translation>No hay líneas que barrer</translation>
    </message>
    <message>
        <source>Row %1 (rows %2 to %3): the top row, which the fill does not scan</source>
        <translation>Línea de barrido %1 (líneas %2 a %3): la superior, que el relleno no barre</translation>
    </message>
    <message>
        <source>Row %1 (rows %2 to %3): the bottom row, which the fill does not scan</source>
        <translation>Línea de barrido %1 (líneas %2 a %3): la inferior, que el relleno no barre</translation>
    </message>
</context>
<context>
    <name>RuleCompare</name>
    <message>
        <source>on the edge</source>
        <translation>sobre la arista</translation>
    </message>
    <message>
        <source>half a column left of the edge</source>
        <translation>media columna a la izquierda de la arista</translation>
    </message>
    <message>
        <source>half a column right of the edge</source>
        <translation>media columna a la derecha de la arista</translation>
    </message>
    <message>
        <source>a third</source>
        <translation>un tercio</translation>
    </message>
    <message>
        <source>a quarter</source>
        <translation>un cuarto</translation>
    </message>
    <message>
        <source>a fifth</source>
        <translation>un quinto</translation>
    </message>
    <message>
        <source>a sixth</source>
        <translation>un sexto</translation>
    </message>
    <message>
        <source>a seventh</source>
        <translation>un séptimo</translation>
    </message>
    <message>
        <source>an eighth</source>
        <translation>un octavo</translation>
    </message>
    <message>
        <source>a ninth</source>
        <translation>un noveno</translation>
    </message>
    <message>
        <source>a tenth</source>
        <translation>un décimo</translation>
    </message>
    <message>
        <source>%1 thirds</source>
        <translation>%1 tercios</translation>
    </message>
    <message>
        <source>%1 quarters</source>
        <translation>%1 cuartos</translation>
    </message>
    <message>
        <source>%1 fifths</source>
        <translation>%1 quintos</translation>
    </message>
    <message>
        <source>%1 sixths</source>
        <translation>%1 sextos</translation>
    </message>
    <message>
        <source>%1 sevenths</source>
        <translation>%1 séptimos</translation>
    </message>
    <message>
        <source>%1 eighths</source>
        <translation>%1 octavos</translation>
    </message>
    <message>
        <source>%1 ninths</source>
        <translation>%1 novenos</translation>
    </message>
    <message>
        <source>%1 tenths</source>
        <translation>%1 décimos</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>%1 of a column left of the edge</source>
        <translation>%1 de columna a la izquierda de la arista</translation>
    </message>
    <message>
        <source>%1 of a column right of the edge</source>
        <translation>%1 de columna a la derecha de la arista</translation>
    </message>
    <message>
        <source>the edge from %1 to %2 is left out, so this row does not meet it</source>
        <translation>la arista de %1 a %2 se omite, así que esta línea no la corta</translation>
    </message>
    <message>
        <source>the vertex %1 is met twice, so the runs on this row swap inside and outside</source>
        <translation>el vértice %1 se corta dos veces, así que los tramos de esta línea intercambian dentro y fuera</translation>
    </message>
    <message>
        <source>the level edge from %1 to %2 is met at both ends, so the runs on this row swap inside and outside</source>
        <translation>la arista horizontal de %1 a %2 se corta en ambos extremos, así que los tramos de esta línea intercambian dentro y fuera</translation>
    </message>
    <message>
        <source>the edge from %1 to %2 crosses this row at %3 instead of %4</source>
        <translation>la arista de %1 a %2 cruza esta línea en %3 en vez de en %4</translation>
    </message>
    <message>
        <source>the pair starts at %1, %2 on that row, and its line from there to %3 meets row %4 at %5, not at the edge&apos;s %6</source>
        <translation>el par empieza en %1, %2 en esa línea, y su recta desde allí hasta %3 corta la línea %4 en %5, no en el %6 de la arista</translation>
    </message>
    <message>
        <source>1 crossing: it has no partner, so nothing is painted on this row</source>
        <translation>1 punto de cruce: no tiene pareja, así que no se pinta nada en esta línea</translation>
    </message>
    <message>
        <source>%1 crossings: the last has no partner, so its run is not painted</source>
        <translation>%1 puntos de cruce: el último no tiene pareja, así que su tramo no se pinta</translation>
    </message>
    <message>
        <source>no crossings, so nothing is painted on this row</source>
        <translation>ningún punto de cruce, así que no se pinta nada en esta línea</translation>
    </message>
    <message>
        <source>the textbook leaves out the edge&apos;s lower end, row %1, so this row meets the outline at %2 once, as Fillora&apos;s shortening does</source>
        <translation>el libro omite el extremo inferior de la arista, línea %1, así que esta línea corta el contorno en %2 una vez, como hace el acortamiento de Fillora</translation>
    </message>
    <message>
        <source>the textbook leaves out the level edge from %1 to %2 and the lower end at %1, so this row meets the outline at %2 once, where Fillora&apos;s shortening meets it at %1</source>
        <translation>el libro omite la arista horizontal de %1 a %2 y el extremo inferior en %1, así que esta línea corta el contorno una vez en %2, donde el acortamiento de Fillora lo corta en %1</translation>
    </message>
    <message>
        <source>the textbook leaves out the lower ends of both edges at %1, so this row does not meet the outline there, where Fillora meets it twice</source>
        <translation>el libro omite los extremos inferiores de ambas aristas en %1, así que esta línea no corta allí el contorno, donde Fillora lo corta dos veces</translation>
    </message>
    <message>
        <source>the textbook leaves out the lower ends of both edges at the level edge from %1 to %2, so this row does not meet the outline there, where Fillora meets it twice</source>
        <translation>el libro omite los extremos inferiores de ambas aristas en la arista horizontal de %1 a %2, así que esta línea no corta allí el contorno, donde Fillora lo corta dos veces</translation>
    </message>
    <message>
        <source>the pixel-centre rule paints from %1, the first column whose centre is inside</source>
        <translation>la regla de centros de píxel pinta desde %1, la primera columna cuyo centro está dentro</translation>
    </message>
    <message>
        <source>the run paints from %1 instead of %2</source>
        <translation>el tramo pinta desde %1 en vez de desde %2</translation>
    </message>
    <message>
        <source>the pixel-centre rule paints to %1, the last column whose centre is inside</source>
        <translation>la regla de centros de píxel pinta hasta %1, la última columna cuyo centro está dentro</translation>
    </message>
    <message>
        <source>the run paints to %1 instead of %2</source>
        <translation>el tramo pinta hasta %1 en vez de hasta %2</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the textbook paints %1, Fillora %2</source>
        <translation>el libro pinta %1, Fillora %2</translation>
    </message>
    <message>
        <source>the edge from %1 to %2 meets this row under one choice only</source>
        <translation>la arista de %1 a %2 corta esta línea solo con una de las dos opciones</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2 of %3 rows differs</source>
        <translation>%1: %2 de %3 líneas difiere</translation>
    </message>
    <message>
        <source>%1: %2 of %3 rows differ</source>
        <translation>%1: %2 de %3 líneas difieren</translation>
    </message>
</context>
<context>
    <name>ScanHelp</name>
    <message>
        <source>The note of the lesson opened: what to look at in its fill. It is hidden during exercises, since it tells their answers.</source>
        <translation>La nota de la lección abierta: en qué fijarte de su relleno. Se oculta durante los ejercicios, porque da sus respuestas.</translation>
    </message>
    <message>
        <source>The polygon the view follows, one of those the last Fill filled. With Apply for all objects, every polygon filled is listed here.</source>
        <translation>El polígono que sigue la vista, uno de los que rellenó el último Rellenar. Con «Aplicar a todos los objetos», aquí aparece cada polígono rellenado.</translation>
    </message>
    <message>
        <source>Two ways of looking at the same fill: Fillora&apos;s edge list with the vertex rule&apos;s case for every vertex, or the textbook&apos;s edge tables (ET and AET).</source>
        <translation>Dos maneras de ver el mismo relleno: la lista de aristas de Fillora con el caso de la regla del vértice para cada vértice, o las tablas de aristas del libro (ET y AET).</translation>
    </message>
    <message>
        <source>The edge list: each pair of points the fill entered, numbered, from where to where, and for every vertex the case of the vertex rule that decided how its edge was entered. The pairs that meet the current row are highlighted.</source>
        <translation>La lista de aristas: cada par de puntos que anotó el relleno, numerado, desde dónde hasta dónde, y para cada vértice el caso de la regla del vértice que decidió cómo se anotó su arista. Los pares que cortan la línea actual están resaltados.</translation>
    </message>
    <message>
        <source>The same polygon as the textbook fills it: the edge table (ET) of buckets, the active edge table (AET) at the current row with exact fractions, and the row&apos;s five steps. Step goes through the steps one at a time.</source>
        <translation>El mismo polígono tal como lo rellena el libro: la tabla de aristas (ET) con sus cubetas, la tabla de aristas activas (AET) en la línea actual con fracciones exactas y los cinco pasos de la línea. «Paso» recorre los pasos de uno en uno.</translation>
    </message>
    <message>
        <source>The textbook&apos;s edge table: for each row where edges begin, a bucket of entries (lower row, x, 1/m). The entries that enter on the current row are highlighted.</source>
        <translation>La tabla de aristas del libro: para cada línea donde empiezan aristas, una cubeta de entradas (línea inferior, x, 1/m). Las entradas que entran en la línea actual están resaltadas.</translation>
    </message>
    <message>
        <source>The textbook&apos;s active edge table at the current row, in x order: each edge&apos;s exact x, the column used, 1/m and its lower row. Entries that leave after this row are marked.</source>
        <translation>La tabla de aristas activas del libro en la línea actual, en orden de x: la x exacta de cada arista, la columna usada, 1/m y su línea inferior. Las entradas que salen después de esta línea están marcadas.</translation>
    </message>
    <message>
        <source>The drawing area around the current row, magnified: the rows up to it as the fill left them, the row&apos;s crossings circled, its vertices framed in green. Drag it to move it, turn the wheel to zoom; C centres the next crossing. In an exercise, click a pixel of the row to mark a crossing.</source>
        <translation>El área de dibujo alrededor de la línea actual, ampliada: las líneas hasta ella tal como las dejó el relleno, sus puntos de cruce en un círculo, sus vértices enmarcados en verde. Arrastra para moverla, gira la rueda para ampliar; C centra el siguiente punto de cruce. En un ejercicio, haz clic en un píxel de la línea para marcar un punto de cruce.</translation>
    </message>
    <message>
        <source>What the fill did on the current row: its crossings in the edge list&apos;s order, sorted, and the runs painted between pairs of crossings. In an exercise, the question, its choices and the verdict.</source>
        <translation>Lo que hizo el relleno en la línea actual: sus puntos de cruce en el orden de la lista de aristas, ordenados, y los tramos pintados entre pares de puntos de cruce. En un ejercicio, la pregunta, sus opciones y el veredicto.</translation>
    </message>
    <message>
        <source>The row shown. Step with the buttons, the arrow keys, Page Up and Page Down, Home and End; Play steps by itself.</source>
        <translation>La línea que se ve. Avanza con los botones, las flechas, Re Pág y Av Pág, Inicio y Fin; «Reproducir» avanza sola.</translation>
    </message>
    <message>
        <source>Jumps to the row of the polygon&apos;s vertex above: the rows where the vertex rule decides.</source>
        <translation>Salta a la línea del vértice de arriba del polígono: las líneas donde decide la regla del vértice.</translation>
    </message>
    <message>
        <source>Jumps to the row of the polygon&apos;s vertex below: the rows where the vertex rule decides.</source>
        <translation>Salta a la línea del vértice de abajo del polígono: las líneas donde decide la regla del vértice.</translation>
    </message>
    <message>
        <source>Exercise mode: the class predicts where a row meets the outline or which case of the vertex rule applies, and Check compares the answer with the fill. The answer stays hidden until then.</source>
        <translation>Modo de ejercicio: la clase predice dónde corta una línea el contorno o qué caso de la regla del vértice se aplica, y «Comprobar» compara la respuesta con el relleno. Hasta entonces la respuesta queda oculta.</translation>
    </message>
    <message>
        <source>How many questions were answered right since Fillora started.</source>
        <translation>Cuántas preguntas se respondieron bien desde que se inició Fillora.</translation>
    </message>
    <message>
        <source>Works the last fill again under another vertex rule, rounding or the textbook&apos;s edge tables, and shows the rows where it differs, and why. D and Shift+D jump to those rows.</source>
        <translation>Rehace el último relleno con otra regla del vértice, otro redondeo o las tablas de aristas del libro, y muestra las líneas donde difiere, y por qué. D y Mayús+D saltan a esas líneas.</translation>
    </message>
    <message>
        <source>How large the magnified picture shows each pixel, 2x to 16x.</source>
        <translation>A qué tamaño muestra cada píxel la imagen ampliada, de 2x a 16x.</translation>
    </message>
    <message>
        <source>Paints the last Fill&apos;s polygons on the drawing area as the chosen rule fills them: an experiment, which Erase takes away like any fill.</source>
        <translation>Pinta los polígonos del último Rellenar en el área de dibujo tal como los rellena la regla elegida: un experimento, que «Borrar» quita como cualquier relleno.</translation>
    </message>
    <message>
        <source>Puts the trace, a line for every row scanned, on the clipboard as tab-separated text, to paste into a spreadsheet.</source>
        <translation>Copia la traza, una fila por cada línea barrida, al portapapeles como texto separado por tabuladores, para pegarla en una hoja de cálculo.</translation>
    </message>
    <message>
        <source>Writes the trace, a line for every row scanned, to a CSV file.</source>
        <translation>Escribe la traza, una fila por cada línea barrida, en un archivo CSV.</translation>
    </message>
    <message>
        <source>Writes the main drawing area&apos;s picture to a PNG, JPEG or BMP file.</source>
        <translation>Escribe la imagen del área de dibujo principal en un archivo PNG, JPEG o BMP.</translation>
    </message>
    <message>
        <source>The questions answered right since Fillora started.</source>
        <translation>Las preguntas respondidas bien desde que se inició Fillora.</translation>
    </message>
    <message>
        <source>The rule and rounding the fill is compared with.</source>
        <translation>La regla y el redondeo con los que se compara el relleno.</translation>
    </message>
    <message>
        <source>What the last command of the view did.</source>
        <translation>Lo que hizo la última orden de la vista.</translation>
    </message>
    <message>
        <source>The pair&apos;s number in the edge list, from 1; &quot;-&quot; for an edge the vertex rule left out.</source>
        <translation>El número del par en la lista de aristas, desde 1; «-» para una arista que la regla del vértice omitió.</translation>
    </message>
    <message>
        <source>Where the pair starts: its vertex, or for a shortened edge the point where it crosses the next row.</source>
        <translation>Dónde empieza el par: su vértice, o en una arista acortada el punto donde cruza la línea siguiente.</translation>
    </message>
    <message>
        <source>Where the pair ends: the edge&apos;s other vertex.</source>
        <translation>Dónde termina el par: el otro vértice de la arista.</translation>
    </message>
    <message>
        <source>The vertex the edge leaves and the vertex rule&apos;s case there: what the vertex is, how its edge was entered (whole, shortened by a row, or left out) and what the vertex&apos;s row meets.</source>
        <translation>El vértice del que sale la arista y el caso de la regla del vértice allí: qué es el vértice, cómo se anotó su arista (entera, acortada en una línea u omitida) y qué corta la línea del vértice.</translation>
    </message>
    <message>
        <source>The bucket: the row on which its edges become active, their upper end.</source>
        <translation>La cubeta: la línea en la que sus aristas se activan, su extremo superior.</translation>
    </message>
    <message>
        <source>The edge, numbered from 1 along the outline from V0.</source>
        <translation>La arista, numerada desde 1 a lo largo del contorno desde V0.</translation>
    </message>
    <message>
        <source>The entry: the row of the edge&apos;s lower end, which it does not cover; x at its upper end; 1/m, the change of x from one row to the next.</source>
        <translation>La entrada: la línea del extremo inferior de la arista, que no cubre; x en su extremo superior; 1/m, el cambio de x de una línea a la siguiente.</translation>
    </message>
    <message>
        <source>The edge&apos;s exact x on this row, as a mixed fraction.</source>
        <translation>La x exacta de la arista en esta línea, como fracción mixta.</translation>
    </message>
    <message>
        <source>The column that x gives under the rounding chosen: with pixel centres, the first painted for a left crossing and the last for a right one.</source>
        <translation>La columna que da esa x con el redondeo elegido: con centros de píxel, la primera pintada para un punto de cruce izquierdo y la última para uno derecho.</translation>
    </message>
    <message>
        <source>1/m = dx / dy: what is added to x from one row to the next.</source>
        <translation>1/m = dx / dy: lo que se suma a x de una línea a la siguiente.</translation>
    </message>
    <message>
        <source>The row of the edge&apos;s lower end, which it does not cover: the entry is dropped there.</source>
        <translation>La línea del extremo inferior de la arista, que no cubre: allí se quita la entrada.</translation>
    </message>
    <message>
        <source>&quot;after this row&quot; for the entries that leave the AET after this row.</source>
        <translation>«tras esta línea» en las entradas que salen de la AET tras esta línea.</translation>
    </message>
    <message>
        <source>The scan view shows how the last Fill computed its polygons, row by row. F1 opens the guide at the scan view.</source>
        <translation>La vista de barrido muestra cómo calculó el último Rellenar sus polígonos, línea a línea. F1 abre la guía en la vista de barrido.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>What&apos;s This?</source>
        <translation>¿Qué es esto?</translation>
    </message>
</context>
<context>
    <name>ScanKeyboard</name>
    <message>
        <source>Key: Space, once Tab has reached it.</source>
        <translation>Tecla: Espacio, cuando Tab haya llegado.</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>The polygon of the last Fill that the view follows.</source>
        <translation>El polígono del último relleno que sigue la vista.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys, once Tab has reached it.</source>
        <translation>Teclas: las flechas, cuando Tab haya llegado.</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tablas</translation>
    </message>
    <message>
        <source>Which table shows: the edge list, or the textbook&apos;s edge tables.</source>
        <translation>Qué tabla se ve: la lista de aristas o las tablas de aristas del libro.</translation>
    </message>
    <message>
        <source>Keys: Left and Right choose the table, once Tab has reached it.</source>
        <translation>Teclas: Izquierda y Derecha eligen la tabla, cuando Tab haya llegado.</translation>
    </message>
    <message>
        <source>Edge list</source>
        <translation>Lista de aristas</translation>
    </message>
    <message>
        <source>The pairs of points the fill entered, with the vertex rule&apos;s case of each.</source>
        <translation>Los pares de puntos que el relleno anotó, con el caso de la regla del vértice de cada uno.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys scroll it, once Tab has reached it.</source>
        <translation>Teclas: las flechas la desplazan, cuando Tab haya llegado.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Shows the next of the textbook&apos;s steps on this row, then the next row.</source>
        <translation>Muestra el siguiente paso del libro en esta línea y después la línea siguiente.</translation>
    </message>
    <message>
        <source>Steps on through the textbook&apos;s steps by itself, or pauses.</source>
        <translation>Recorre solo los pasos del libro, o hace una pausa.</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Questions on the textbook&apos;s edge tables, checked against them.</source>
        <translation>Preguntas sobre las tablas de aristas del libro, comprobadas con ellas.</translation>
    </message>
    <message>
        <source>Edges to pick</source>
        <translation>Aristas para elegir</translation>
    </message>
    <message>
        <source>The edges to pick from for the question asked.</source>
        <translation>Las aristas entre las que elegir para la pregunta hecha.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys choose, Space ticks, once Tab has reached it.</source>
        <translation>Teclas: las flechas eligen, Espacio marca, cuando Tab haya llegado.</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>The x asked for, as a fraction or a decimal.</source>
        <translation>La x que se pide, como fracción o decimal.</translation>
    </message>
    <message>
        <source>Keys: type the answer, once Tab has reached it.</source>
        <translation>Teclas: escribe la respuesta, cuando Tab haya llegado.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Comprobar</translation>
    </message>
    <message>
        <source>Checks the answer to the textbook&apos;s question.</source>
        <translation>Comprueba la respuesta a la pregunta del libro.</translation>
    </message>
    <message>
        <source>Next question</source>
        <translation>Otra pregunta</translation>
    </message>
    <message>
        <source>Asks the next question on the textbook&apos;s tables.</source>
        <translation>Hace la siguiente pregunta sobre las tablas del libro.</translation>
    </message>
    <message>
        <source>Edge table</source>
        <translation>Tabla de aristas</translation>
    </message>
    <message>
        <source>The textbook&apos;s edge table: a bucket a row.</source>
        <translation>La tabla de aristas del libro: una cubeta por línea.</translation>
    </message>
    <message>
        <source>Active edge table</source>
        <translation>Tabla de aristas activas</translation>
    </message>
    <message>
        <source>The textbook&apos;s active edges on the row shown, in x order.</source>
        <translation>Las aristas activas del libro en la línea mostrada, ordenadas por x.</translation>
    </message>
    <message>
        <source>Magnified picture</source>
        <translation>Imagen ampliada</translation>
    </message>
    <message>
        <source>The drawing area around the current row, as the fill left it after that row.</source>
        <translation>El área de dibujo alrededor de la línea actual, tal como la dejó el relleno tras esa línea.</translation>
    </message>
    <message>
        <source>Keys: C centres the next crossing or vertex; in an exercise Left and Right move the column cursor, Space marks.</source>
        <translation>Teclas: C centra el siguiente punto de cruce o vértice; en un ejercicio Izquierda y Derecha mueven el cursor de columna, Espacio marca.</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textos</translation>
    </message>
    <message>
        <source>What the fill did on the row shown, and an exercise&apos;s question, choices and verdict.</source>
        <translation>Lo que hizo el relleno en la línea mostrada, y la pregunta, las opciones y el veredicto de un ejercicio.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys scroll them, once Tab has reached them.</source>
        <translation>Teclas: las flechas los desplazan, cuando Tab haya llegado.</translation>
    </message>
    <message>
        <source>The edges to pick from for the exercise&apos;s question on the textbook&apos;s tables.</source>
        <translation>Las aristas entre las que elegir para la pregunta del ejercicio sobre las tablas del libro.</translation>
    </message>
    <message>
        <source>The x the exercise asks for, as a fraction or a decimal; Enter checks.</source>
        <translation>La x que pide el ejercicio, como fracción o decimal; Intro comprueba.</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>The row shown: the rows the fill scans, top to bottom.</source>
        <translation>La línea mostrada: las líneas que barre el relleno, de arriba abajo.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys, Page Up, Page Down, Home, End.</source>
        <translation>Teclas: las flechas, Re Pág, Av Pág, Inicio, Fin.</translation>
    </message>
    <message>
        <source>Previous row</source>
        <translation>Línea anterior</translation>
    </message>
    <message>
        <source>Shows the row above.</source>
        <translation>Muestra la línea de arriba.</translation>
    </message>
    <message>
        <source>Key: Up or Left.</source>
        <translation>Tecla: Arriba o Izquierda.</translation>
    </message>
    <message>
        <source>Next row</source>
        <translation>Línea siguiente</translation>
    </message>
    <message>
        <source>Shows the row below.</source>
        <translation>Muestra la línea de abajo.</translation>
    </message>
    <message>
        <source>Key: Down or Right.</source>
        <translation>Tecla: Abajo o Derecha.</translation>
    </message>
    <message>
        <source>Previous vertex row</source>
        <translation>Línea del vértice de arriba</translation>
    </message>
    <message>
        <source>Shows the row of the vertex above, where the vertex rule decides.</source>
        <translation>Muestra la línea del vértice de arriba, donde decide la regla del vértice.</translation>
    </message>
    <message>
        <source>Next vertex row</source>
        <translation>Línea del vértice de abajo</translation>
    </message>
    <message>
        <source>Shows the row of the vertex below, where the vertex rule decides.</source>
        <translation>Muestra la línea del vértice de abajo, donde decide la regla del vértice.</translation>
    </message>
    <message>
        <source>Steps on through the rows by itself, or pauses.</source>
        <translation>Recorre solo las líneas, o hace una pausa.</translation>
    </message>
    <message>
        <source>Key: Space.</source>
        <translation>Tecla: Espacio.</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>How many rows a second Play steps.</source>
        <translation>Cuántas líneas por segundo avanza «Reproducir».</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Exercise mode: questions on the polygon shown, checked against the fill.</source>
        <translation>Modo ejercicio: preguntas sobre el polígono mostrado, comprobadas con el relleno.</translation>
    </message>
    <message>
        <source>Checks the answer.</source>
        <translation>Comprueba la respuesta.</translation>
    </message>
    <message>
        <source>Key: Enter.</source>
        <translation>Tecla: Intro.</translation>
    </message>
    <message>
        <source>Asks the next question.</source>
        <translation>Hace la siguiente pregunta.</translation>
    </message>
    <message>
        <source>Key: N.</source>
        <translation>Tecla: N.</translation>
    </message>
    <message>
        <source>Copy results</source>
        <translation>Copiar resultados</translation>
    </message>
    <message>
        <source>Puts every question asked and its answer on the clipboard.</source>
        <translation>Copia al portapapeles cada pregunta hecha y su respuesta.</translation>
    </message>
    <message>
        <source>Rule</source>
        <translation>Regla</translation>
    </message>
    <message>
        <source>The vertex rule to work the fill again under, and compare.</source>
        <translation>La regla del vértice con la que rehacer el relleno y comparar.</translation>
    </message>
    <message>
        <source>Keys: the arrow keys, once Tab has reached it; D and Shift+D go to the rows that differ.</source>
        <translation>Teclas: las flechas, cuando Tab haya llegado; D y Mayús+D van a las líneas que difieren.</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Redondeo</translation>
    </message>
    <message>
        <source>The rounding of the crossings to work the fill again under.</source>
        <translation>El redondeo de los puntos de cruce con el que rehacer el relleno.</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>How large the picture shows each pixel.</source>
        <translation>Cuán grande muestra la imagen cada píxel.</translation>
    </message>
    <message>
        <source>Paint with this rule</source>
        <translation>Pintar con esta regla</translation>
    </message>
    <message>
        <source>Paints the last Fill&apos;s polygons on the drawing area as the rule chosen fills them.</source>
        <translation>Pinta los polígonos del último relleno en el área de dibujo como los rellena la regla elegida.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Puts the trace on the clipboard as tab-separated text.</source>
        <translation>Copia la traza al portapapeles como texto separado por tabuladores.</translation>
    </message>
    <message>
        <source>Save trace</source>
        <translation>Guardar traza</translation>
    </message>
    <message>
        <source>Writes the trace to a CSV file.</source>
        <translation>Escribe la traza en un archivo CSV.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Writes the drawing area&apos;s picture to an image file.</source>
        <translation>Escribe la imagen del área de dibujo en un archivo de imagen.</translation>
    </message>
</context>
<context>
    <name>ScanMagnifier</name>
    <message>
        <source>Press C for the next crossing (%1 of %2)</source>
        <translation>Pulsa C para el siguiente punto de cruce (%1 de %2)</translation>
    </message>
    <message>
        <source>Press C for the next column with a crossing or a vertex (%1 of %2)</source>
        <translation>Pulsa C para la siguiente columna con punto de cruce o vértice (%1 de %2)</translation>
    </message>
    <message>
        <source>Press C to move along the row (%1 of %2)</source>
        <translation>Pulsa C para avanzar por la línea (%1 de %2)</translation>
    </message>
    <message>
        <source>Press C for the next mark or crossing (%1 of %2)</source>
        <translation>Pulsa C para la siguiente marca o punto de cruce (%1 de %2)</translation>
    </message>
    <message>
        <source>Drag to move the picture, turn the wheel to zoom; C centres the next crossing or vertex when they do not all fit.</source>
        <translation>Arrastra para mover la imagen, gira la rueda para ampliar; C centra el siguiente punto de cruce o vértice cuando no caben todos.</translation>
    </message>
</context>
<context>
    <name>ScanView</name>
    <message>
        <source>Fillora scan view</source>
        <translation>Fillora: vista de barrido</translation>
    </message>
    <message>
        <source>No fill to show yet: draw a polygon and press Fill.</source>
        <translation>Aún no hay relleno que mostrar: dibuja un polígono y pulsa «Rellenar».</translation>
    </message>
    <message>
        <source>Polygon:</source>
        <translation>Polígono:</translation>
    </message>
    <message>
        <source>Edge list</source>
        <translation>Lista de aristas</translation>
    </message>
    <message>
        <source>Edge tables</source>
        <translation>Tablas de aristas</translation>
    </message>
    <message>
        <source>zoom </source>
        <translation>zoom </translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save trace…</source>
        <translation>Guardar traza…</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Guardar imagen…</translation>
    </message>
    <message>
        <source>Paint with this rule</source>
        <translation>Pintar con esta regla</translation>
    </message>
    <message>
        <source>Polygon %1</source>
        <translation>Polígono %1</translation>
    </message>
    <message>
        <source>Lesson: %1</source>
        <translation>Lección: %1</translation>
    </message>
    <message>
        <source>Float in a window of its own</source>
        <translation>En una ventana propia</translation>
    </message>
    <message>
        <source>Dock beside the drawing</source>
        <translation>Acoplar junto al dibujo</translation>
    </message>
    <message>
        <source>Dock below the drawing</source>
        <translation>Acoplar bajo el dibujo</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Export worksheet…</source>
        <translation>Exportar hoja de trabajo…</translation>
    </message>
    <message>
        <source>Print worksheet…</source>
        <translation>Imprimir hoja de trabajo…</translation>
    </message>
</context>
<context>
    <name>ScanWords</name>
    <message>
        <source>Not filled: a polygon needs 3 to 50 vertices.</source>
        <translation>Sin rellenar: un polígono necesita de 3 a 50 vértices.</translation>
    </message>
    <message>
        <source>Vertices, from the leftmost of the lowest: %1</source>
        <translation>Vértices, desde el de más a la izquierda de los más bajos: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>%1 (pair %2: %3 to %4)</source>
        <translation>%1 (par %2: de %3 a %4)</translation>
    </message>
    <message>
        <source>pair %1: level, at its first point&apos;s column, %2</source>
        <translation>par %1: horizontal, en la columna de su primer punto, %2</translation>
    </message>
    <message>
        <source>pair %1: </source>
        <translation>par %1: </translation>
    </message>
</context>
<context>
    <name>TraceExport</name>
    <message>
        <source>The trace was copied to the clipboard: %1 rows, a header line first.</source>
        <translation>La traza se copió al portapapeles: %1 filas, con una línea de cabecera primero.</translation>
    </message>
    <message>
        <source>Save trace</source>
        <translation>Guardar traza</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The trace could not be saved to %1: %2</source>
        <translation>No se pudo guardar la traza en %1: %2</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Row %1 crosses the outline at columns ____ , ____ ; the runs painted are ____</source>
        <translation>La línea %1 cruza el contorno en las columnas ____ , ____ ; los tramos pintados son ____</translation>
    </message>
    <message>
        <source>Which case does the vertex rule give the closing edge, leaving %1? ____</source>
        <translation>¿Qué caso da la regla del vértice a la arista de cierre, que sale de %1? ____</translation>
    </message>
    <message>
        <source>Which case does the vertex rule give the edge leaving %1? ____</source>
        <translation>¿Qué caso da la regla del vértice a la arista que sale de %1? ____</translation>
    </message>
    <message>
        <source>Row %1 crosses the outline at columns %2; the runs painted are %3.</source>
        <translation>La línea %1 cruza el contorno en las columnas %2; los tramos pintados son %3.</translation>
    </message>
    <message>
        <source>Polygon %1</source>
        <translation>Polígono %1</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Name: ______________________________</source>
        <translation>Nombre: ______________________________</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Soluciones</translation>
    </message>
    <message>
        <source>The drawing, part %1 of %2</source>
        <translation>El dibujo, parte %1 de %2</translation>
    </message>
    <message>
        <source>Untitled drawing</source>
        <translation>Dibujo sin título</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Worksheet settings</source>
        <translation>Ajustes de la hoja de trabajo</translation>
    </message>
    <message>
        <source>Questions beyond the lesson&apos;s:</source>
        <translation>Preguntas además de las de la lección:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Semilla:</translation>
    </message>
    <message>
        <source>Answer key on a page of its own</source>
        <translation>Soluciones en una página aparte</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>There is no polygon to put on a worksheet.</source>
        <translation>No hay ningún polígono que poner en una hoja de trabajo.</translation>
    </message>
    <message>
        <source>Export worksheet</source>
        <translation>Exportar hoja de trabajo</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be saved to %1: %2</source>
        <translation>No se pudo guardar la hoja de trabajo en %1: %2</translation>
    </message>
    <message>
        <source>Print worksheet</source>
        <translation>Imprimir hoja de trabajo</translation>
    </message>
</context>
</TS>
