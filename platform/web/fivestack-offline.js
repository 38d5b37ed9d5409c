'use strict';
// The page's side of being an installed game: it registers the service worker
// (service-worker.js) once the game has started, so the site's files are kept
// for playing with no network, and asks the browser to keep the page's
// storage, where the career lives, when a career is founded. A browser that
// will not (or cannot) is told of in a short notice at the top of the page.
// FivestackOffline.state() tells the browser test what happened.
const FivestackOffline = (() => {
  const NOTICE_MS = 15000;  // the notice goes by itself after this, or at a tap
  const state = { worker: 'none', storageAsked: 0, storageKept: null, notice: false };
  let hideTimer = 0;

  function hideNotice() {
    clearTimeout(hideTimer);
    document.getElementById('kept').classList.remove('shown');
    state.notice = false;
  }
  function showNotice() {
    const notice = document.getElementById('kept');
    notice.classList.add('shown');
    state.notice = true;
    clearTimeout(hideTimer);
    hideTimer = setTimeout(hideNotice, NOTICE_MS);
  }

  // Whether the browser keeps the storage: already, or now that it is asked.
  async function persist() {
    const storage = navigator.storage;
    if (!storage || !storage.persist) return false;  // not offered (a page of a plain http:// address)
    try {
      return (storage.persisted && (await storage.persisted())) || (await storage.persist());
    } catch (e) {
      return false;
    }
  }

  return {
    // After the game's first start: the worker fetches the site's files now,
    // not while the page loads them. A page without service workers (not from
    // a secure address) plays online only.
    start() {
      document.getElementById('kept').addEventListener('pointerdown', (e) => {
        e.preventDefault();
        hideNotice();
      });
      if (!('serviceWorker' in navigator)) {
        state.worker = 'unavailable';
        return;
      }
      state.worker = 'registering';
      navigator.serviceWorker.register('service-worker.js').then(
        () => { state.worker = 'registered'; },
        (e) => {
          state.worker = 'failed';
          console.warn('fivestack: the game cannot be kept for playing offline', e);
        });
      // An installed game (opened from the home screen) asks again without a
      // word: a browser keeps the storage of an installed page more readily.
      if (matchMedia('(display-mode: fullscreen), (display-mode: standalone)').matches) persist();
    },
    // A career was founded (the game calls this).
    async keepStorage() {
      state.storageAsked++;
      state.storageKept = await persist();
      if (!state.storageKept) showNotice();
    },
    state() {
      return Object.assign({}, state);
    },
  };
})();
