// The page's side of the web terminal: the grid of text; the keys, from the keyboard, a paste,
// the on-screen keys and taps; the bell and the end; the screen's words for a screen reader.
// It runs before the program starts, inside the program's own script.
var thymewisePage = (function () {
  'use strict';
  var rows = 25;
  var columns = 80;
  var readableCell = 10;  // px of font: smaller, and a phone held upright is asked to turn
  var byId = function (id) { return document.getElementById(id); };
  var body = document.body;
  var screen = byId('screen');
  var cursor = byId('cursor');
  var answer = byId('answer');
  var rowElements = [];
  var lineElements = [];
  var sound = null;

  for (var r = 0; r < rows; ++r) {
    var row = document.createElement('div');
    row.textContent = ' '.repeat(columns);
    byId('rows').appendChild(row);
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
  // [key, code, modifiers]; a paste as {text, at}, its characters taken one at a time.
  var queue = [];
  var head = 0;
  var taken = 0;
  var keyTyped = false;
  var wakeProgram = null;

  function enqueue(entry) {
    queue.push(entry);
    if (wakeProgram) {
      var wake = wakeProgram;
      wakeProgram = null;
      wake();
    }
  }

  function press(key, code, modifiers) {
    if (!body.classList.contains('ended')) enqueue([key, code, modifiers]);
  }

  function typeText(text) {
    if (text && !body.classList.contains('ended')) enqueue({ text: text.replace(/\r\n?/g, '\n'), at: 0 });
  }

  function nextKey() {
    while (head < queue.length) {
      var entry = queue[head];
      if (!Array.isArray(entry) && entry.at < entry.text.length) {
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
      if (Array.isArray(queue[i]) || queue[i].at < queue[i].text.length) return true;
    }
    return false;
  }

  // Keys the browser keeps: reloading, full screen, its tools.
  function browserKey(event) {
    if (event.metaKey) return true;
    if (event.key === 'F5' || event.key === 'F11' || event.key === 'F12') return true;
    return event.ctrlKey && !event.altKey && event.key.length === 1 && !/[a-z]/i.test(event.key);
  }

  // Ctrl-V or Cmd-V: the browser pastes, and the text comes as keys (a line break as Enter).
  function pasteKey(event) {
    return (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'v';
  }

  document.addEventListener('keydown', function (event) {
    if (body.classList.contains('ended')) return;
    // A phone's own keyboard names no key: what it types comes as input to the answer field.
    if (event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;
    if (pasteKey(event)) return;
    keyTyped = true;
    var altGraph = event.getModifierState && event.getModifierState('AltGraph');
    var modifiers = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) |
                    (event.shiftKey ? 4 : 0) | (altGraph ? 8 : 0);
    if (!browserKey(event)) event.preventDefault();
    press(event.key, event.code, modifiers);
  });

  document.addEventListener('paste', function (event) {
    event.preventDefault();
    typeText(event.clipboardData.getData('text/plain'));
  });

  // A tap on the screen is a key where any key goes on; at a number prompt it brings up the
  // phone's own number pad instead. A mouse's click is no key: it may be choosing text to copy.
  screen.addEventListener('click', function () {
    if (!body.classList.contains('touch')) return;
    if (asking) answer.focus();
    else press(' ', 'Space', 0);
  });

  byId('keys').addEventListener('click', function (event) {
    var button = event.target.closest('button[data-key]');
    if (button) press(button.dataset.key, button.dataset.code, 0);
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

  // The on-screen keys show where touch is the way in: a coarse pointer, or a touch before
  // any key.
  function useTouch() {
    if (body.classList.contains('touch')) return;
    body.classList.add('touch');
    fit();
  }
  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) body.classList.add('touch');
  document.addEventListener('touchstart', function () {
    if (!keyTyped) useTouch();
  }, { passive: true });

  // ---- Layout ----

  // The font sizes in whole pixels of the screen at which all 80 x 25 cells fit the window,
  // with what is under the grid, or (on a touch screen) with the keys beside it.
  function sizes(touch) {
    var cell = byId('probe').getBoundingClientRect().width / columns / 100;  // per px of font
    var width = document.documentElement.clientWidth;
    var height = document.documentElement.clientHeight;
    var margin = touch ? 8 : 16;  // a phone's every pixel counts
    var pixel = window.devicePixelRatio || 1;
    var whole = function (size) { return Math.max(6, Math.floor(size * pixel) / pixel); };
    var box = function (id) { return byId(id).getBoundingClientRect(); };
    return {
      upright: height > width,
      under: function () {
        var taken = box('side').height + box('turn').height + margin + 8;
        return whole(Math.min((width - margin) / (columns * cell), (height - taken) / rows));
      },
      beside: function () {
        var taken = box('side').width + margin + 8;
        return whole(Math.min((width - taken) / (columns * cell), (height - margin) / rows));
      },
    };
  }

  // The largest of those sizes; a phone held upright whose cells would be too small to read
  // is asked to turn.
  function fit() {
    var touch = body.classList.contains('touch');
    var fits = sizes(touch);
    body.classList.remove('beside', 'turn');
    var size = fits.under();
    body.classList.toggle('beside', touch);
    if (touch && fits.beside() > size) size = fits.beside();
    else body.classList.remove('beside');
    var beside = body.classList.contains('beside');
    body.classList.toggle('turn', touch && !beside && fits.upright && size < readableCell);
    document.documentElement.style.setProperty('--cell', size + 'px');
    // What is under the grid may wrap otherwise at the new size: measured again there.
    if (!beside) document.documentElement.style.setProperty('--cell', Math.min(size, fits.under()) + 'px');
  }
  window.addEventListener('resize', fit);
  fit();
  byId('again').addEventListener('click', function () { location.reload(); });

  // ---- What a screen reader hears ----

  var shown = [];  // each row's text as last shown
  var heard = [];  // each row's text as a screen reader was last told
  var asking = null;  // while a number is typed: the question, what is typed, its rows

  // A row's words, without the frame's and rules' line characters.
  function words(text) {
    return text.replace(/[\u2500-\u257f]|-{2,}/g, ' ').replace(/\s+/g, ' ').trim();
  }

  function say(lines) {
    var said = byId('said');
    said.replaceChildren.apply(said, lines.map(function (text) {
      var line = document.createElement('p');
      line.textContent = text;
      return line;
    }));
  }

  // The question being answered and what is typed after its "? ", on the cursor's row or the
  // rows above it that the answer has run over.
  function promptAt(row) {
    for (var top = row; top >= 0 && top > row - 4; --top) {
      var at = shown[top].indexOf('? ');
      if (at < 0) continue;
      var typed = shown[top].slice(at + 2) + shown.slice(top + 1, row + 1).join('');
      return { question: words(shown[top].slice(0, at + 1)), typed: typed.replace(/ +$/, ''), top: top, row: row };
    }
    return { question: 'Number', typed: '', top: row, row: row };
  }

  function showAsking(before) {
    body.classList.toggle('number', !!asking);
    body.classList.toggle('menu', !asking);
    byId('asking').hidden = !asking;
    if (!asking) {
      if (document.activeElement === answer) answer.blur();
      return;
    }
    byId('question').textContent = asking.question;
    if (answer.value !== asking.typed) answer.value = asking.typed;
    if (!before && !body.classList.contains('touch')) answer.focus({ preventScroll: true });
  }

  // Once the program waits: a new screen is read whole; otherwise the rows that changed, but
  // for the answer being typed, which its field holds.
  function tell() {
    var changed = [];
    for (var r = 0; r < rows; ++r) {
      if (heard[r] !== shown[r]) changed.push(r);
    }
    heard = shown.slice();
    if (changed.length === 0) return;
    var whole = changed[0] === 0 || changed.length > 3;
    var told = whole ? shown : changed.filter(function (r) {
      return !asking || r < asking.top || r > asking.row;
    }).map(function (r) { return shown[r]; });
    var lines = told.map(words).filter(Boolean);
    if (lines.length) say(lines);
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
      var key = nextKey();
      dropTaken();
      if (!key) return -1;
      ++taken;
      stringToUTF8(key[0], name, size);
      stringToUTF8(key[1], place, size);
      return key[2];
    },
    keyPressed: function () {
      if (keysWaiting()) return Promise.resolve();
      return new Promise(function (resolve) { wakeProgram = resolve; });
    },
    pause: function () {
      return new Promise(function (resolve) {
        resumeProgram = resolve;
        if (document.hidden) giveTurnBack();
        else requestAnimationFrame(giveTurnBack);
      });
    },
    show: function (text, cursorRow, cursorColumn, form) {
      var lines = text.split('\n');
      measureNew(text);
      for (var r = 0; r < rows; ++r) {
        if (shown[r] === lines[r]) continue;
        fillRow(rowElements[r], lines[r]);
        lineElements[r].textContent = words(lines[r]);
      }
      shown = lines.slice(0, rows);
      cursor.className = ['', 'line', 'block'][form];
      cursor.style.setProperty('--row', cursorRow - 1);
      cursor.style.setProperty('--column', Math.min(cursorColumn, columns) - 1);
      var before = asking;
      asking = form ? promptAt(cursorRow - 1) : null;
      refusedBefore = before && asking && before.typed && !asking.typed ? before.typed : '';
      showAsking(before);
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
      if (refusedBefore) say([refusedBefore + ' refused. ' + asking.question]);
    },
    ended: function () {
      body.classList.add('ended');
      cursor.className = '';
      byId('asking').hidden = true;
      say(['Thymewise has ended.']);
      byId('again').focus();
    },
  };
})();
