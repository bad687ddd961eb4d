// The page's own texts in the game's four languages: they are shown before the game and its
// content have arrived (or when they cannot), so they cannot come from the game's table.
'use strict';
window.GlimboPageTexts = {
  English: {
    loading: 'Loading…',
    failedTitle: 'Glimbo could not be loaded',
    failedModule: 'The game itself did not arrive. Check the connection and try again.',
    failedContent: 'The game’s words and pictures did not arrive. Check the connection and try again.',
    unsupported: 'This browser cannot run Glimbo: it has no WebAssembly.',
    stopped: 'Glimbo stopped unexpectedly. Try again to start it anew.',
    retry: 'Try again',
    storage: 'Progress will not be kept: this browser does not let Glimbo save.',
  },
  Turkish: {
    loading: 'Yükleniyor…',
    failedTitle: 'Glimbo yüklenemedi',
    failedModule: 'Oyunun kendisi gelmedi. Bağlantını kontrol edip yeniden dene.',
    failedContent: 'Oyunun kelimeleri ve resimleri gelmedi. Bağlantını kontrol edip yeniden dene.',
    unsupported: 'Bu tarayıcı Glimbo’yu çalıştıramıyor: WebAssembly desteği yok.',
    stopped: 'Glimbo beklenmedik şekilde durdu. Yeniden başlatmak için tekrar dene.',
    retry: 'Tekrar dene',
    storage: 'İlerlemen saklanmayacak: bu tarayıcı Glimbo’nun kayıt yapmasına izin vermiyor.',
  },
  German: {
    loading: 'Wird geladen…',
    failedTitle: 'Glimbo konnte nicht geladen werden',
    failedModule: 'Das Spiel selbst ist nicht angekommen. Prüfe die Verbindung und versuche es noch einmal.',
    failedContent:
        'Die Wörter und Bilder des Spiels sind nicht angekommen. Prüfe die Verbindung und versuche es noch einmal.',
    unsupported: 'Dieser Browser kann Glimbo nicht ausführen: Ihm fehlt WebAssembly.',
    stopped: 'Glimbo wurde unerwartet beendet. Versuche es noch einmal, um neu zu starten.',
    retry: 'Erneut versuchen',
    storage: 'Der Fortschritt wird nicht gespeichert: Dieser Browser lässt Glimbo nichts speichern.',
  },
  Spanish: {
    loading: 'Cargando…',
    failedTitle: 'No se pudo cargar Glimbo',
    failedModule: 'No llegó el juego. Comprueba la conexión y vuelve a intentarlo.',
    failedContent: 'No llegaron las palabras ni las imágenes del juego. Comprueba la conexión y vuelve a intentarlo.',
    unsupported: 'Este navegador no puede ejecutar Glimbo: no tiene WebAssembly.',
    stopped: 'Glimbo se detuvo de forma inesperada. Vuelve a intentarlo para empezar de nuevo.',
    retry: 'Reintentar',
    storage: 'El progreso no se guardará: este navegador no deja que Glimbo guarde nada.',
  },
};
