// The page's side of the web terminal: the grid of text; the keys, from the keyboard, a paste,
// and the keys and places the program offers to a pointer or a finger; the screen's address;
// the search field, whose query goes to the program as an address; the notes the program
// gives beside the grid; the bell and the end; the screen's words for a screen reader. It
// runs before the program starts, inside the program's own script, and knows nothing of what
// the screens mean.
var thymewisePage = (function () {
  'use strict';
  var rows = 25;
  var columns = 80;
  var readableCell = 10;  // px of font: smaller, and the page says how to read it
  var byId = function (id) { return document.getElementById(id); };
  var body = document.body;
  var screen = byId('screen');
  var grid = byId('rows');
  var cursor = byId('cursor');
  var answer = byId('answer');
  var rowElements = [];
  var lineElements = [];
  var sound = null;
  var ended = function () { return body.classList.contains('ended'); };

  for (var r = 0; r < rows; ++r) {
    var row = document.createElement('div');
    row.textContent = ' '.repeat(columns);
    grid.appendChild(row);
    rowElements.push(row);
    lineElements.push(byId('lines').appendChild(document.createElement('p')));
  }

  // How wide the browser draws each character beyond plain ASCII, in cells: a phone's browser
  // may take the frame's line characters from another font, of another width. Each is measured
  // once, a screen's new ones all together, at 100 px as the probe's letters are.
  var beyondAscii = /[^\x20-\x7e]+/g;
  var cellsWide = {};
  function measureNew(text) {
    var fresh = [];
    text.replace(beyondAscii, function (run) {
      for (var i = 0; i < run.length; ++i) {
        if (!(run[i] in cellsWide) && fresh.indexOf(run[i]) < 0) fresh.push(run[i]);
      }
      return run;
    });
    if (fresh.length === 0) return;
    var letter = byId('probe').getBoundingClientRect().width / columns;
    var probes = fresh.map(function (character) {
      var probe = byId('measure').appendChild(document.createElement('span'));
      probe.textContent = character.repeat(columns);
      return probe;
    });
    probes.forEach(function (probe, i) {
      cellsWide[fresh[i]] = probe.getBoundingClientRect().width / columns / letter;
      probe.remove();
    });
  }

  // A row as the grid shows it: a run of characters drawn wider or narrower than a cell is
  // drawn to the width of its cells, so that each character, and every one after it, starts
  // where its column does.
  function fillRow(element, text) {
    var parts = [];
    var at = 0;
    text.replace(beyondAscii, function (run, start) {
      for (var i = 0; i < run.length;) {
        var wide = cellsWide[run[i]];
        var end = i + 1;
        while (end < run.length && cellsWide[run[end]] === wide) ++end;
        if (Math.abs(wide - 1) > 0.001 && wide > 0) {
          if (start + i > at) parts.push(text.slice(at, start + i));
          var cells = document.createElement('span');
          cells.className = 'cells';
          cells.style.width = (end - i) + 'ch';  // every character of the grid is one UTF-16 unit
          cells.style.transform = 'scaleX(' + 1 / wide + ')';
          cells.textContent = run.slice(i, end);
          parts.push(cells);
          at = start + end;
        }
        i = end;
      }
      return run;
    });
    if (parts.length === 0) {
      element.textContent = text;
      return;
    }
    if (at < text.length) parts.push(text.slice(at));
    element.replaceChildren.apply(element, parts);
  }

  // ---- Keys ----

  // The keys pressed and not taken yet, oldest first, taken from the head: a key as
  // [key, code, modifiers]; a paste as {text, at}, its characters taken one at a time; the
  // keys of an offer as {offered, at}, each given back as the program gave it.
  var queue = [];
  var head = 0;
  var taken = 0;
  var keyTyped = false;
  var wakeProgram = null;
  var offeredBit = 16;  // as WebPage.cpp reads the modifiers

  function wake() {
    if (!wakeProgram) return;
    var resume = wakeProgram;
    wakeProgram = null;
    resume();
  }

  function enqueue(entry) {
    if (ended()) return;
    queue.push(entry);
    wake();
  }

  function press(key, code, modifiers) { enqueue([key, code, modifiers]); }
  function pressOffered(keys) { enqueue({ offered: keys, at: 0 }); }

  function typeText(text) {
    if (text) enqueue({ text: text.replace(/\r\n?/g, '\n'), at: 0 });
  }

  function unread(entry) {
    if (entry.offered) return entry.at < entry.offered.length;
    return !Array.isArray(entry) && entry.at < entry.text.length;
  }

  function nextKey() {
    while (head < queue.length) {
      var entry = queue[head];
      if (unread(entry)) {
        if (entry.offered) return ['', '', offeredBit + entry.offered[entry.at++]];
        var character = String.fromCodePoint(entry.text.codePointAt(entry.at));
        entry.at += character.length;
        return [character === '\n' ? 'Enter' : character, '', 0];
      }
      queue[head++] = null;
      if (Array.isArray(entry)) return entry;
    }
    return null;
  }

  // The taken entries are let go of now and then, each moved at most once.
  function dropTaken() {
    if (head === queue.length) {
      queue = [];
      head = 0;
    } else if (head > 1024 && head * 2 > queue.length) {
      queue = queue.slice(head);
      head = 0;
    }
  }

  function keysWaiting() {
    for (var i = head; i < queue.length; ++i) {
      if (Array.isArray(queue[i]) || unread(queue[i])) return true;
    }
    return false;
  }

  // The keys the program reads; every other key is the browser's, and left to it: Tab and
  // Shift-Tab move the focus on, Ctrl and Alt with a key are its shortcuts (but Ctrl-C with
  // nothing chosen to copy, the program's break), and so are the function keys.
  var programKeys = ['Enter', 'Escape', 'Backspace', 'Delete', 'Insert', 'Home', 'End', 'PageUp',
    'PageDown', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'];
  function programsKey(event, altGraph) {
    if (event.metaKey) return false;
    if (event.ctrlKey && !altGraph) {
      var copying = !document.getSelection().isCollapsed;
      return !event.altKey && (event.key === 'Cancel' || (/^c$/i.test(event.key) && !copying));
    }
    if (event.altKey && !altGraph) return false;
    return [...event.key].length === 1 || programKeys.indexOf(event.key) >= 0;
  }

  // Keys go to the program while the focus is in it: on the page, the grid or its answer.
  function focusInProgram() {
    var focused = document.activeElement;
    return !focused || focused === body || focused === screen || focused === answer;
  }

  // The focus given back to the program: to the answer field while a number is typed on a
  // keyboard, else to the grid.
  function focusProgram() { (asking && !touch() ? answer : screen).focus({ preventScroll: true }); }

  document.addEventListener('keydown', function (event) {
    if (ended() || !focusInProgram()) return;
    // A phone's own keyboard names no key: what it types comes as input to the answer field.
    if (event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;
    var altGraph = event.getModifierState && event.getModifierState('AltGraph');
    if (!programsKey(event, altGraph)) return;
    keyTyped = true;
    event.preventDefault();
    var modifiers = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) |
                    (event.shiftKey ? 4 : 0) | (altGraph ? 8 : 0);
    press(event.key, event.code, modifiers);
  });

  // Ctrl-V or Cmd-V: the browser pastes, and the text comes as keys (a line break as Enter).
  document.addEventListener('paste', function (event) {
    if (!focusInProgram()) return;
    event.preventDefault();
    typeText(event.clipboardData.getData('text/plain'));
  });

  // The answer field takes what a phone's keyboard types as keys, and shows only what the
  // program has taken.
  var inputKeys = {
    insertLineBreak: 'Enter', insertParagraph: 'Enter',
    deleteContentBackward: 'Backspace', deleteContentForward: 'Delete',
  };
  answer.addEventListener('beforeinput', function (event) {
    if (!event.cancelable) return;  // a composition, read when it is input
    event.preventDefault();
    if (event.inputType === 'insertText') typeText(event.data);
    else if (inputKeys[event.inputType]) press(inputKeys[event.inputType], inputKeys[event.inputType], 0);
  });
  answer.addEventListener('input', function () {
    var typed = asking ? asking.typed : '';
    var value = answer.value;
    var same = 0;
    while (same < value.length && same < typed.length && value[same] === typed[same]) ++same;
    for (var i = same; i < typed.length; ++i) press('Backspace', 'Backspace', 0);
    typeText(value.slice(same));
    answer.value = typed;
  });

  // ---- What the program offers ----

  var offers = { buttons: [], places: [] };
  var given = null;  // the controls being given, until the rows they go with

  // One key offered and nothing else is a pause: a tap anywhere goes on.
  function pausing() { return offers.buttons.length === 1 && offers.places.length === 0; }

  function showButtons(buttons) {
    var same = buttons.length === offers.buttons.length && buttons.every(function (offer, i) {
      return offer.label === offers.buttons[i].label && offer.keys.join() === offers.buttons[i].keys.join();
    });
    if (same) return;
    var keys = byId('keys');
    // Keys of one sign each are a pad, in rows of three, the last key filling its row; words,
    // one a row.
    var pad = buttons.some(function (offer) { return [...offer.label].length === 1; });
    keys.classList.toggle('pad', pad);
    var hadFocus = keys.contains(document.activeElement);
    keys.replaceChildren.apply(keys, buttons.map(function (offer) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = offer.label;
      button.dataset.label = offer.label;
      if (offer.name) button.setAttribute('aria-label', offer.name);
      if (!touch()) button.tabIndex = -1;  // the keyboard has these keys; a reader may press them
      button.addEventListener('click', function () { pressOffered(offer.keys); });
      return button;
    }));
    if (pad && keys.lastChild) keys.lastChild.style.gridColumn = 'span ' + (3 - (buttons.length - 1) % 3);
    if (hadFocus && keys.firstChild) keys.firstChild.focus({ preventScroll: true });
  }

  // The place offered at a cell of the grid (1-based), if any.
  function placeAt(row, column) {
    for (var i = 0; i < offers.places.length; ++i) {
      var place = offers.places[i];
      if (place.row === row && column >= place.column && column < place.column + place.width) return place;
    }
    return null;
  }

  function cellOf(event) {
    var box = grid.getBoundingClientRect();
    return {
      row: Math.floor((event.clientY - box.top) / box.height * rows) + 1,
      column: Math.floor((event.clientX - box.left) / box.width * columns) + 1,
    };
  }

  // A tap, or a click of the mouse: on a place offered, its keys. A mouse's click anywhere
  // else is no key (it may be choosing text to copy). A tap anywhere on the page but its
  // controls goes on at a pause, and on the grid at a number prompt brings up the phone's
  // own number pad. One listener decides, before any key it gives is taken.
  function tapped(event) {
    return event.pointerType ? event.pointerType !== 'mouse' : touch();
  }
  byId('view').addEventListener('click', function (event) {
    if (event.target.closest('button, a, input, #search')) return;
    var onGrid = screen.contains(event.target);
    var cell = cellOf(event);
    var place = onGrid ? placeAt(cell.row, cell.column) : null;
    if (place) {
      if (document.getSelection().isCollapsed) pressOffered(place.keys);
    } else if (tapped(event) && pausing()) {
      pressOffered(offers.buttons[0].keys);
    } else if (tapped(event) && onGrid && asking) {
      answer.focus();
    }
  });
  // A key tapped or clicked leaves the focus where it was, so that the keyboard still types to
  // the program.
  byId('keys').addEventListener('mousedown', function (event) { event.preventDefault(); });
  screen.addEventListener('mousemove', function (event) {
    var cell = cellOf(event);
    grid.classList.toggle('pointing', !!placeAt(cell.row, cell.column));
  });

  // ---- Addresses ----

  // Each screen's address is the URL's fragment. A screen shown makes a history entry of its
  // own, marked as the page's; the first one shown where the page was opened brings the
  // addresses of the screens above it too, so that Back goes back through them. An address
  // opened (a link, Back, Forward, the address bar) is given to the program, which goes there.
  var opened = [];  // addresses not taken by the program yet
  var opening = true;  // no screen's address shown yet
  var here = function () {
    try {
      return decodeURIComponent(location.hash.slice(1));
    } catch (e) {
      return location.hash.slice(1);
    }
  };
  var mark = { thymewise: 1 };
  var marked = function () { return !!(history.state && history.state.thymewise); };
  var addressOf = function (part) { return '#' + encodeURI(part).replace(/#/g, '%23'); };
  if (here()) opened.push(here());
  function open(address) {
    opened.push(address);
    wake();
  }
  window.addEventListener('hashchange', function () {
    if (ended()) {
      location.reload();
      return;
    }
    open(here());
  });

  var lastAddress = '';  // the screen's, as last shown
  function showAddress(trail) {
    if (trail.length === 0) return;
    var last = trail[trail.length - 1];
    lastAddress = last;
    if (opening && !marked() && trail.length > 1) {
      history.replaceState(mark, '', addressOf(trail[0]));
      trail.slice(1).forEach(function (part) { history.pushState(mark, '', addressOf(part)); });
    } else if (here() === last) {
      if (!marked()) history.replaceState(mark, '');
    } else if (marked()) {
      history.pushState(mark, '', addressOf(last));
    } else {
      history.replaceState(mark, '', addressOf(last));
    }
    opening = false;
  }

  // ---- Search ----

  // What is typed in the search field goes to the program as the address of its answer,
  // "search/" and the query, as a link to it would; no key typed there is the program's. Once
  // the program has shown what it found, the focus goes to the program's screen; where it
  // opened nothing, it stays in the field, to mend the query.
  var query = byId('query');
  var searching = null;  // the screen's address when a search was asked, until it is answered
  byId('search').addEventListener('submit', function (event) {
    event.preventDefault();
    var words = query.value.trim();
    if (!words || ended()) return;
    searching = lastAddress;
    open('search/' + words);
  });
  function searched() {
    if (searching === null) return;
    var moved = lastAddress !== searching;
    searching = null;
    if (!moved) query.select();
    else if (document.activeElement === query) focusProgram();
  }

  // The program's notes on the screen, beside the grid, each a line, said once.
  var notesShown = [];
  function showNotes(notes) {
    if (notes.join('\n') === notesShown.join('\n')) return;
    notesShown = notes;
    var box = byId('notes');
    box.replaceChildren.apply(box, notes.map(function (note) {
      var line = document.createElement('p');
      line.textContent = note.charAt(0).toUpperCase() + note.slice(1);
      return line;
    }));
    fit();
  }

  // ---- Layout ----

  // A coarse pointer, or a touch before any key: the keys the program offers show beside the
  // grid or under it.
  function touch() { return body.classList.contains('touch'); }
  function useTouch() {
    if (touch()) return;
    body.classList.add('touch');
    byId('keys').querySelectorAll('button').forEach(function (button) { button.removeAttribute('tabindex'); });
    fit();
  }
  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) body.classList.add('touch');
  document.addEventListener('touchstart', function () {
    if (!keyTyped) useTouch();
  }, { passive: true });

  // The window's height less what the phone's own keyboard covers of it.
  function viewHeight() {
    var height = document.documentElement.clientHeight;
    var visible = window.visualViewport;
    return visible ? Math.min(height, Math.round(visible.height * visible.scale)) : height;
  }

  // The font size in whole pixels of the screen at which all 80 x 25 cells fit the window
  // with what is under the grid, or beside it.
  function fits(layout) {
    body.classList.toggle('beside', layout === 'beside');
    var cell = byId('probe').getBoundingClientRect().width / columns / 100;  // per px of font
    var width = document.documentElement.clientWidth;
    var height = viewHeight();
    var margin = touch() ? 8 : 16;  // a phone's every pixel counts
    var pixel = window.devicePixelRatio || 1;
    var side = byId('side').getBoundingClientRect();
    var size = layout === 'under'
      ? Math.min((width - margin) / (columns * cell), (height - side.height - margin - 8) / rows)
      : Math.min((width - side.width - margin - 8) / (columns * cell), (height - margin) / rows);
    return Math.max(6, Math.floor(size * pixel) / pixel);
  }

  // The largest of those sizes; where its cells are too small to read, the page says how to
  // read them: held upright, turn the phone; else zoom in.
  function fit() {
    var layouts = touch() ? ['under', 'beside'] : ['under'];
    var best = 'under';
    var size = 0;
    layouts.forEach(function (layout) {
      var fitted = fits(layout);
      if (fitted > size) {
        size = fitted;
        best = layout;
      }
    });
    fits(best);
    var upright = viewHeight() > document.documentElement.clientWidth;
    var small = touch() && size < readableCell;
    byId('hint').textContent = !small ? '' : best === 'under' && upright
      ? 'Turn the phone on its side for a larger screen.'
      : 'The screen is small: zoom in to read it.';
    body.classList.toggle('small', small);
    document.documentElement.style.setProperty('--cell', size + 'px');
  }
  window.addEventListener('resize', fit);
  if (window.visualViewport) visualViewport.addEventListener('resize', fit);
  fit();

  byId('again').addEventListener('click', function () {
    history.replaceState(null, '', location.pathname + location.search);
    location.reload();
  });
  byId('toAbout').addEventListener('click', function () {
    byId('about').scrollIntoView();
    byId('aboutHeading').focus({ preventScroll: true });
  });
  byId('back').addEventListener('click', function () {
    window.scrollTo(0, 0);
    focusProgram();
  });

  // ---- What a screen reader hears ----

  var shown = [];  // each row's text as last shown
  var heard = [];  // each row's text as a screen reader was last told
  var asking = null;  // while a number is typed: its question, what is typed and where

  // A row's words, without the frame's and rules' line characters.
  function words(text) {
    return text.replace(/[\u2500-\u257f]|-{2,}/g, ' ').replace(/\s+/g, ' ').trim();
  }

  // A row as the screen reader's line: its words, the places offered on it as buttons that
  // type their keys, and the answer being typed left out, as its field holds it.
  function line(r) {
    var text = shown[r];
    if (asking && r === asking.row - 1) text = text.slice(0, asking.column - 1);
    var parts = [];
    var at = 0;
    var add = function (part) {
      if (!part) return;
      if (parts.length) parts.push(' ');
      parts.push(part);
    };
    offers.places.filter(function (place) { return place.row === r + 1; })
      .sort(function (a, b) { return a.column - b.column; })
      .forEach(function (place) {
        add(words(text.slice(at, place.column - 1)));
        var button = document.createElement('button');
        button.type = 'button';
        button.tabIndex = -1;  // typed by its number; a reader may press it
        button.textContent = words(text.slice(place.column - 1, place.column - 1 + place.width));
        button.addEventListener('click', function () { pressOffered(place.keys); });
        add(button);
        at = place.column - 1 + place.width;
      });
    add(words(text.slice(at)));
    var paragraph = document.createElement('p');
    paragraph.replaceChildren.apply(paragraph, parts);
    return paragraph;
  }

  function say(text) { byId('said').textContent = text; }

  function showAsking(before) {
    byId('asking').hidden = !asking;
    if (!asking) {
      if (document.activeElement === answer) answer.blur();
      return;
    }
    byId('question').textContent = words(asking.prompt + '?');
    var field = byId('asking').style;
    field.setProperty('--row', asking.row - 1);
    field.setProperty('--column', asking.column - 1);
    if (answer.value !== asking.typed) answer.value = asking.typed;
    if (!before && !touch() && focusInProgram()) answer.focus({ preventScroll: true });
  }

  // Once the program waits: a new screen is told whole, into the live region that holds the
  // screen's lines; otherwise the lines that changed. Each screen is there once.
  function tell() {
    var changed = [];
    for (var r = 0; r < rows; ++r) {
      if (heard[r] !== shown[r]) changed.push(r);
    }
    heard = shown.slice();
    if (changed.length === 0) return;
    say('');
    var whole = changed[0] === 0 || changed.length > 3;
    if (whole) {
      lineElements = shown.map(function (text, r) { return line(r); });
      byId('lines').replaceChildren.apply(byId('lines'), lineElements);
      return;
    }
    changed.forEach(function (r) {
      var fresh = line(r);
      if (fresh.textContent === lineElements[r].textContent) return;  // the answer typed
      lineElements[r].replaceWith(fresh);
      lineElements[r] = fresh;
    });
  }

  function apply(controls) {
    var buttons = controls.keys.filter(function (offer) { return !offer.row; });
    showButtons(buttons);
    offers = { buttons: buttons, places: controls.keys.filter(function (offer) { return offer.row; }) };
    asking = controls.answering;
    showAddress(controls.address);
    showNotes(controls.notes);
  }

  // ---- Turns ----

  // The program's turn comes back in a task of its own after the next frame is painted; at
  // once while the page is hidden, when nothing is painted.
  var turns = new MessageChannel();
  var resumeProgram = null;
  turns.port1.onmessage = function () {
    var resume = resumeProgram;
    resumeProgram = null;
    if (resume) resume();
  };
  var giveTurnBack = function () { if (resumeProgram) turns.port2.postMessage(null); };
  document.addEventListener('visibilitychange', function () {
    if (document.hidden) giveTurnBack();
  });

  // Browsers let a page make sound only after the user has pressed something on it. Making
  // the page's sound takes the browser a long step (some 100 ms in headless Chromium), so it
  // is made once, after the frame that answers the first key or touch, not while a screen
  // waits to be painted.
  function makeSound() {
    try {
      if (!sound) sound = new AudioContext();
    } catch (e) {
      sound = null;
    }
  }
  function soundAfterFirstPress() {
    document.removeEventListener('keydown', soundAfterFirstPress, true);
    document.removeEventListener('pointerdown', soundAfterFirstPress, true);
    requestAnimationFrame(function () { setTimeout(makeSound, 0); });
  }
  document.addEventListener('keydown', soundAfterFirstPress, true);
  document.addEventListener('pointerdown', soundAfterFirstPress, true);

  function beep() {
    try {
      if (!sound) return;
      var tone = sound.createOscillator();
      var level = sound.createGain();
      level.gain.value = 0.05;
      tone.frequency.value = 880;
      tone.connect(level).connect(sound.destination);
      tone.start();
      tone.stop(sound.currentTime + 0.08);
    } catch (e) {
      sound = null;
    }
  }

  // Served from a web site, the page keeps its files to open offline, and can be installed;
  // opened from disk it needs neither.
  if (/^https?:$/.test(location.protocol)) {
    var manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'thymewise.webmanifest';
    document.head.appendChild(manifest);
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('offline.js').catch(function () {});
  }

  var refusedBefore = '';  // the answer the last update erased, if it did

  return {
    takeKey: function (name, place, size) {
      if (opened.length) return -2;  // an address first
      var key = nextKey();
      dropTaken();
      if (!key) return -1;
      ++taken;
      stringToUTF8(key[0], name, size);
      stringToUTF8(key[1], place, size);
      return key[2];
    },
    takeAddress: function (address, size) {
      if (opened.length === 0) return -1;
      var text = opened.shift();
      if (lengthBytesUTF8(text) >= size) return -1;
      stringToUTF8(text, address, size);
      return 0;
    },
    keyPressed: function () {
      if (keysWaiting() || opened.length) return Promise.resolve();
      return new Promise(function (resolve) { wakeProgram = resolve; });
    },
    pause: function () {
      return new Promise(function (resolve) {
        resumeProgram = resolve;
        if (document.hidden) giveTurnBack();
        else requestAnimationFrame(giveTurnBack);
      });
    },
    controls: {
      begin: function () { given = { keys: [], answering: null, address: [], notes: [] }; },
      offer: function (label, name, keys, row, column, width) {
        given.keys.push({ label: label, name: name, keys: keys, row: row, column: column, width: width });
      },
      ask: function (prompt, typed, row, column) {
        given.answering = { prompt: prompt, typed: typed, row: row, column: column };
      },
      address: function (part) { given.address.push(part); },
      note: function (text) { given.notes.push(text); },
    },
    show: function (text, cursorRow, cursorColumn, form, newControls) {
      var lines = text.split('\n');
      measureNew(text);
      for (var r = 0; r < rows; ++r) {
        if (shown[r] !== lines[r]) fillRow(rowElements[r], lines[r]);
      }
      shown = lines.slice(0, rows);
      cursor.className = ['', 'line', 'block'][form];
      cursor.style.setProperty('--row', cursorRow - 1);
      cursor.style.setProperty('--column', Math.min(cursorColumn, columns) - 1);
      var before = asking;
      if (newControls) apply(given);
      refusedBefore = before && asking && before.typed && !asking.typed ? before.typed : '';
      body.classList.toggle('number', !!asking);
      showAsking(before);
      if (newControls && opened.length === 0) searched();
      if (!keysWaiting()) tell();
      screen.dataset.shows = (Number(screen.dataset.shows) || 0) + 1;
      screen.dataset.keys = taken;
    },
    bell: function (bells) {
      screen.dataset.bells = (Number(screen.dataset.bells) || 0) + bells;
      screen.classList.remove('bell');
      void screen.offsetWidth;  // starts the flash again
      screen.classList.add('bell');
      // A tone only once the program waits: a paste's refused answers would each ring one.
      if (keysWaiting()) return;
      beep();
      // The bell that erases an answer refuses it.
      if (refusedBefore) say(refusedBefore + ' refused. ' + words(asking.prompt + '?'));
    },
    ended: function () {
      body.classList.add('ended');
      cursor.className = '';
      byId('asking').hidden = true;
      byId('keys').replaceChildren();
      offers = { buttons: [], places: [] };
      byId('endNote').textContent = 'Thymewise has ended.';
      byId('again').hidden = false;
      byId('again').focus();
    },
  };
})();
